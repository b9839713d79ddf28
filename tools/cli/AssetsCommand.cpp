// assets check: whether the built resources hold everything the game loads.
#include <ostream>

#include "check/AssetCheck.h"
#include "platform/files/InstalledData.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/Commands.h"

namespace thirteen::cli {

namespace {

// Help is looked at before errors, so "assets --help --bogus" still prints the help.
int runAssets(const std::vector<std::string>& words, Io& io) {
    // No options are declared, so anything starting with two dashes, apart from --help, becomes an
    // error.
    Arguments args(words, {}, {});
    if (args.wantsHelp())
        return printHelp("assets", io);
    if (!args.error().empty())
        return usageError(io, args.error());
    const auto& positional = args.positional();
    // The size test allows one word after "check", which is the directory.
    if (positional.empty() || positional[0] != "check" || positional.size() > 2) {
        return usageError(io, "usage: thirteen-cli assets check [DIR]");
    }
    const std::string root = positional.size() == 2
                                 ? positional[1]
                                 : stage::InstalledData::folderOr(THIRTEEN_BUILT_RESOURCES);
    // A result of zero from checkAssets means success; anything else becomes the failure exit
    // code.
    return assets::checkAssets(root, io.out, io.err) == 0 ? kOk : kFailed;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Command>& assetsCommands() {
    static const std::vector<Command> commands{
        {"assets", "check the built pictures, sheets, fonts and sounds",
         "usage: thirteen-cli assets check [DIR]\n"
         "Checks that every file the game loads exists under DIR (by default the installed\n"
         "data, or the build's resources when run from the build), that every sheet parses\n"
         "with its frames inside its texture, and that every sound decodes. Exits 1 and names\n"
         "each fault otherwise.\n",
         runAssets},
    };
    return commands;
}

}  // namespace thirteen::cli
