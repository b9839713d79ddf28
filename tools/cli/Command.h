#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace thirteen::cli {

// Exit statuses of every command.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Io {
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    const char* name;
    const char* summary;
    const char* usage;  // the full help text
    int (*run)(const std::vector<std::string>& args, Io& io);
};

// Prints "thirteen-cli: message" on stderr and returns the usage status.
int usageError(Io& io, const std::string& message);

}  // namespace thirteen::cli
