// Finds the command named by the first word and runs it.
#include <ostream>
#include <string>
#include <vector>

#include "tools/cli/Commands.h"

namespace thirteen::cli {

namespace {

// Filled by run() on each call, so that printHelp(), which is given only a name, can find the
// extra commands too. The pointers are borrowed: the commands must outlive their use here.
std::vector<const Command*> extraCommands;

// The extra commands come first and runCommand() takes the first match, so an extra command hides
// a built-in one of the same name.
std::vector<const Command*> allCommands() {
    std::vector<const Command*> all = extraCommands;
    std::vector<const std::vector<Command>*> tables{&rulesCommands(), &dealCommands(),
                                                    &matchCommands(), &playCommands()};
#ifdef THIRTEEN_HAS_ASSET_CHECK
    tables.push_back(&assetsCommands());
#endif
    for (const auto* table : tables) {
        for (const auto& command : *table)
            all.push_back(&command);
    }
    return all;
}

int printOverview(std::ostream& out) {
    out << "usage: thirteen-cli COMMAND [ARGS] (thirteen-cli COMMAND --help for "
           "details)\n\ncommands:\n";
    for (const auto* command : allCommands()) {
        // Pads the name to ten columns: "deal" gets six spaces. A name may have at most ten
        // characters, because the subtraction is unsigned.
        out << "  " << command->name << std::string(10 - std::string(command->name).size(), ' ')
            << command->summary << '\n';
    }
    return kOk;
}

}  // namespace

int usageError(Io& io, const std::string& message) {
    io.err << "thirteen-cli: " << message << '\n';
    return kUsage;
}

int printHelp(const char* name, Io& io) {
    for (const auto* command : allCommands()) {
        if (std::string(command->name) == name)
            io.out << command->usage;
    }
    return kOk;
}

namespace {

int runCommand(const std::vector<std::string>& words, Io& io) {
    if (words.empty()) {
        // With no command at all the overview is an error message, so it goes to err with the
        // usage status; when asked for, it goes to out with kOk.
        printOverview(io.err);
        return kUsage;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help")
        return printOverview(io.out);
    for (const auto* command : allCommands()) {
        // The command gets only the words after its own name.
        if (words[0] == command->name)
            return command->run({words.begin() + 1, words.end()}, io);
    }
    return usageError(io, "unknown command '" + words[0] + "'");
}

}  // namespace

// What could not be written is lost: a command whose output failed (a full
// disk, a closed pipe, a closed standard output) has failed.
int run(const std::vector<std::string>& words, Io& io, const std::vector<const Command*>& extra) {
    // Has to be set before runCommand(), which looks commands up through it.
    extraCommands = extra;
    const int status = runCommand(words, io);
    if (io.out.flush())
        return status;
    io.err << "thirteen-cli: cannot write the output (standard output is full, closed or gone)\n";
    // Only success is turned into kFailed; a command that ended with kUsage keeps that status.
    return status == kOk ? kFailed : status;
}

}  // namespace thirteen::cli
