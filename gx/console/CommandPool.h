/*
 * Maps each command name to one function and runs it when a console line names it.
 */
#pragma once
// Console commands by name.
#include <functional>
#include <map>

#include "gx/console/CommandPoolBase.h"

namespace gx {

class CommandPool : public detail::CommandPoolBase {
public:
    using Command = std::function<void(const std::vector<std::string>& arguments)>;

    // Adding a name again replaces its earlier command.
    void add(const std::string& name, Command command) { commands_[name] = std::move(command); }
    bool execute(const std::string& command, const std::vector<std::string>& arguments) override {
        auto it = commands_.find(command);
        if (it == commands_.end()) {
            return false;
        }
        // The result tells only that the name was found; a command has no way to report failure
        // through it.
        it->second(arguments);
        return true;
    }

private:
    std::map<std::string, Command> commands_;
};

}  // namespace gx
