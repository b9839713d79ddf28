// thirteen-cli: the game's engine without a window.
#include <iostream>

#include "tools/cli/Commands.h"
#ifdef THIRTEEN_HAS_SAVE
#include "tools/cli/save/ReplayCommand.h"
#include "tools/cli/save/SaveCommand.h"
#endif

// Hands the command words, without the program name, to the shared runner together with the output
// streams. Builds with THIRTEEN_HAS_SAVE also offer the save and replay commands.
int main(int argc, char** argv) {
    thirteen::cli::Io io{std::cout, std::cerr};
    std::vector<const thirteen::cli::Command*> extra;
#ifdef THIRTEEN_HAS_SAVE
    extra.push_back(&thirteen::cli::saveCommand());
    extra.push_back(&thirteen::cli::replayCommand());
#endif
    return thirteen::cli::run({argv + 1, argv + argc}, io, extra);
}
