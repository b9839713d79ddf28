#pragma once

#include <filesystem>

#include "core/Picture.h"

namespace assets {

// Decodes a JPEG into an opaque cairo surface (cairo itself reads only PNG).
class JpegReader {
public:
    // Throws std::runtime_error when the file is missing or not a JPEG.
    static Surface read(const std::filesystem::path& file);
};

}  // namespace assets
