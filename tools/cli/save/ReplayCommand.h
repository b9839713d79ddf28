#pragma once
// thirteen-cli replay: a finished deal from the deals the game keeps, as it
// was dealt and played, checked by playing it again through the rules.
//   replay [--last | --index N] [--json] [--file PATH]
// Exit status: 0 shown, 1 no such deal, an unreadable file, or a deal the
// rules do not end as it was kept; 2 bad usage.
#include "tools/cli/Command.h"

namespace thirteen::cli {

const Command& replayCommand();

}  // namespace thirteen::cli
