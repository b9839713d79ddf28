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
    // Every desktop GL and nearly every phone takes textures this large; with
    // it the table's pictures of one package share a sheet, and so a batch.
    static constexpr int kMaxSide = 4096;
    static constexpr int kPadding = 2;

    // Writes every sheet into `folder`; returns the number of sheets.
    static int write(const std::vector<RenderedFrame>& frames, const std::filesystem::path& folder);
};

}  // namespace assets
