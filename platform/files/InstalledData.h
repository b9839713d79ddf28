#pragma once
// Where an installed program finds its data: at a fixed path relative to the
// folder of the running program (from the games folder to the games' shared
// data, "../share/games/thirteen" in Debian's layout), so an installed tree
// runs wherever its prefix is. A program run from its build folder has no such
// folder beside it and keeps using the build's own paths.
#include <string>

namespace stage {

class InstalledData {
public:
    // The installed data folder, or empty when the running program has none.
    static std::string folder();
    // The installed data folder when there is one, otherwise `buildFolder`.
    static std::string folderOr(const std::string& buildFolder);
};

}  // namespace stage
