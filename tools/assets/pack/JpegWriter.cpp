/*
 * Encodes a cairo image surface as a JPEG file, turning each row of 32-bit pixels into packed RGB
 * bytes and handing it to libjpeg. Alpha is dropped, so translucent pixels, which cairo stores
 * premultiplied, would come out as if laid over black.
 */
#include "pack/JpegWriter.h"

#include <jpeglib.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace assets {

void JpegWriter::write(cairo_surface_t* surface, const std::filesystem::path& file, int quality) {
    // Finishes pending drawing so that the memory read below holds the final pixels.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so they come after it, and before the quality, which
    // they would otherwise reset.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        // cairo keeps native-endian 0xAARRGGBB words.
        const auto* px = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < w; ++x) {
            row[x * 3] = (px[x] >> 16) & 0xff;
            row[x * 3 + 1] = (px[x] >> 8) & 0xff;
            row[x * 3 + 2] = px[x] & 0xff;
        }
        JSAMPROW rows[1] = {row.data()};
        // Also advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out the remaining compressed data, so it must come before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

}  // namespace assets
