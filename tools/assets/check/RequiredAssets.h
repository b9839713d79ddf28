#pragma once

#include <string>
#include <vector>

namespace assets {

// The names the game loads, written down independently of the generator so
// that the check catches a picture or sound the generator forgot.
struct RequiredAssets {
    std::vector<std::string> frames;          // sprite frames every package's sheets must hold
    std::vector<std::string> packageFiles;    // files in each package folder
    std::vector<std::string> sharedFiles;     // files below the resource root
    std::vector<std::string> effects;         // sound effects, below the resource root
    std::vector<std::string> music;           // background music, below the resource root
    std::vector<std::string> particles;       // particle files, below the resource root
    std::vector<std::string> packageFolders;  // one per resource package shipped

    static RequiredAssets list();
};

}  // namespace assets
