#pragma once
// Points the file layer at the resources for a screen height: the generated
// pictures, sounds and fonts of the build tree, the hand-written data of the
// source tree (scene files), and the resolution folder of the content scale
// ("iphonehd" at two pixels a point, "iphone" at one). Loads every sprite
// sheet "pack-N.plist" it finds and the font aliases.
#include <string>

namespace lanterra::viewer {

class ResourceSetup {
public:
    // THIRTEEN_RESOURCES overrides the generated folder.
    static std::string generatedRoot();
    static std::string sourceRoot();
    // Returns the number of sprite sheets loaded.
    static int configure(float frameHeight);
};

}  // namespace lanterra::viewer
