#pragma once
// A set of console commands. A console line is split at spaces; the first
// word names the command and the rest are its arguments.
#include <string>
#include <vector>

namespace gx::detail {

class CommandPoolBase {
public:
    virtual ~CommandPoolBase() = default;
    // True when the pool knows the command (and ran it).
    virtual bool execute(const std::string& command, const std::vector<std::string>& arguments) = 0;
};

}  // namespace gx::detail
