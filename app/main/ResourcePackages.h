#pragma once
// The resource packages a screen can be drawn from, one per content scale,
// and the search paths that find every resource file: the generated
// pictures, sounds and fonts of the build tree and the hand-written data
// (scene files, string tables, particles) of the source tree, or both from
// the data folder of an installed game.
#include <string>

#include "platform/core/base/Size.h"

namespace lanterra {

struct ResourcePackage {
    int index;
    float contentScale;
    const char* directory;           // "iphonehd"
    const char* resourcesDirectory;  // "resources-iphonehd"
    const char* searchPath;          // "Resources-main/iphonehd"
};

class ResourcePackages {
public:
    static constexpr int AutomaticScreenSize = 0;
    // The screen-size setting this program is built with: the package follows
    // the pixels a design point covers when the game starts (twice at
    // 960 × 640, four times at 1920 × 1280).
    static constexpr int ScreenSize = AutomaticScreenSize;

    static const ResourcePackage& get(int index);
    // The package for a screen-size setting (1..3 fix it; 0 chooses by the
    // frame against the 480 × 320 design size).
    static int choose(int screenSize, stage::Size frame);

    // THIRTEEN_RESOURCES and THIRTEEN_SOURCE_RESOURCES override the roots;
    // an installed game finds both in its installed data folder.
    static std::string generatedRoot();
    static std::string sourceRoot();

    // Sets the content scale and the search paths for `chosen`, stepping down
    // to the nearest package that is present. Returns the package used.
    static const ResourcePackage& configure(int chosen);
    // Loads "pack-0.plist", "pack-1.plist", ... until one is missing; false
    // with the file named in `error` when a sheet is missing or damaged.
    static bool loadSpriteSheets(int& loaded, std::string& error);
};

}  // namespace lanterra
