#pragma once

#include <filesystem>

namespace assets {

// Reads a PNG's pixel size from its header without decoding it.
class PngHeader {
public:
    // False when the file is missing, too short or not a PNG.
    static bool size(const std::filesystem::path& file, int& width, int& height);
};

}  // namespace assets
