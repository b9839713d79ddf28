#pragma once
// thirteen-cli save: looks into and edits a save file through the same
// store the game uses, so defaults, the money seal and the refusal of
// retired ids apply exactly as they do in the game.
//   save dump [--file PATH]                 the unscrambled document
//   save get ID [KEY] [--file PATH]         one value's text
//   save set ID [KEY] VALUE [--file PATH]   store one value
//   save game [score|casino] [--file PATH]  the saved match of a mode
// Exit status: 0 done, 1 the file could not be read or written, 2 bad usage
// or a refused id (one line on err naming the problem).
#include <ostream>
#include <string>
#include <vector>

#include "tools/cli/Command.h"

namespace thirteen::cli {

// The entry for the command table: name, summary, usage and runner.
const Command& saveCommand();

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace thirteen::cli
