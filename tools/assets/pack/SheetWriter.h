#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Picture.h"

namespace assets {

struct RenderedFrame {
    std::string name;
    Surface pixels;
};

// Packs rendered frames into "pack-N.png" with a "pack-N.plist" beside each,
// in the texture-packer property-list layout the sprite-frame cache reads.
class SheetWriter {
public:
    static constexpr int kMaxSide = 2048;
    static constexpr int kPadding = 2;

    // Writes every sheet into `folder`, each group of frames into sheets of
    // its own, numbered on from the group before; returns the number of sheets.
    static int write(const std::vector<std::vector<RenderedFrame>>& groups,
                     const std::filesystem::path& folder);
};

}  // namespace assets
