/*
 * Decodes a JPEG file through libjpeg row by row into a cairo image surface. libjpeg reports fatal
 * errors through a callback that must not return, so the callback jumps back into the reader,
 * which releases the decoder and the file and throws a C++ exception instead.
 */
#include "pack/JpegReader.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace assets {

namespace {

struct ErrorJump {
    // Must stay the first member: onError receives a pointer to it and casts that to the whole
    // struct to reach the jump buffer.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process.
void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

}  // namespace

Surface JpegReader::read(const std::filesystem::path& file) {
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    jpeg_decompress_struct info;
    ErrorJump errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    // setjmp returns 0 on the first pass; an error in a later libjpeg call comes back here with 1.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(in);
        throw std::runtime_error(file.string() + " is not a readable JPEG");
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    // The header read picks a default output colour space, so the choice of RGB has to come after
    // it and before decompression starts, which also fixes the output size used below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                               static_cast<int>(info.output_width),
                                               static_cast<int>(info.output_height)));
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<unsigned char> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const JDIMENSION y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            // Packs R, G, B bytes into one native-endian word: 200, 100, 50 becomes 0xffc86432.
            px[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
        }
    }
    // Tells cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return surface;
}

}  // namespace assets
