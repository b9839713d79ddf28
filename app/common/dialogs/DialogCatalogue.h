#pragma once
// Every dialog of the game by a short name ("settings", "betting", ...),
// each with a way to open it set up for a look: the developer's preview
// scenes and the end-to-end tests open dialogs through it without going
// through the screens that normally lead to them. Each area adds its own
// dialogs when it registers its scene-file classes.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gx::dialog {
class Dialog;
}

namespace lanterra {

class DialogCatalogue {
public:
    using Opener = std::function<gx::dialog::Dialog*()>;

    static DialogCatalogue& getInstance();

    void add(const std::string& name, Opener opener);
    // The opened dialog, not yet shown; null for an unknown name or a scene
    // file that cannot be used.
    gx::dialog::Dialog* open(const std::string& name) const;
    std::vector<std::string> getNames() const;

private:
    DialogCatalogue() = default;

    std::map<std::string, Opener> openers_;
};

}  // namespace lanterra
