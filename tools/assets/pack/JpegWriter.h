#pragma once

#include <cairo.h>

#include <filesystem>

namespace assets {

// Writes an opaque cairo surface as a baseline JPEG (libjpeg is deterministic
// for the same pixels and settings).
class JpegWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(cairo_surface_t* surface, const std::filesystem::path& file, int quality);
};

}  // namespace assets
