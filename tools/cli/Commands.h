#pragma once
#include <string>
#include <vector>

#include "tools/cli/Command.h"

namespace thirteen::cli {

const std::vector<Command>& rulesCommands();
const std::vector<Command>& dealCommands();
const std::vector<Command>& matchCommands();
const std::vector<Command>& playCommands();
const std::vector<Command>& assetsCommands();

// Runs the command the first word names, among the built-in ones and the
// extra ones the program brings; returns its exit status.
int run(const std::vector<std::string>& words, Io& io,
        const std::vector<const Command*>& extra = {});

// Prints the help of a command by name; returns kOk.
int printHelp(const char* name, Io& io);

}  // namespace thirteen::cli
