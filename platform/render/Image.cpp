/*
 * Turns encoded PNG or JPEG bytes, or raw RGBA, into a tightly packed pixel vector and writes such
 * pixels back as PNG. A file goes through initWithImageFile to initWithImageData, which asks
 * claimedSize for the header's dimensions before SDL_image may decode. The premultiplied_ flag
 * records which alpha form the pixels are in; saving and premultiplying both depend on it, so code
 * that changes the pixels' form must keep it in step.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/core/base/Create.h"
#include "platform/files/FileUtils.h"

namespace stage {
namespace {

// SDL surfaces in byte order R, G, B, A whatever the machine's endianness.
constexpr Uint32 ByteOrderRGBA = SDL_PIXELFORMAT_ABGR8888;

// Takes over the decoded surface and frees it even when the conversion fails. The outputs are
// written only after the conversion has succeeded.
bool copyFromSurface(SDL_Surface* decoded, std::vector<std::uint8_t>& pixels, int& width,
                     int& height) {
    if (decoded == nullptr) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, ByteOrderRGBA, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) {
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Copied row by row because a surface's pitch may exceed width * 4, while the vector has no
    // padding: a row of 3 pixels takes 12 bytes in it.
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// The bytes 0x01 0x02 give 0x0102, or 258. More than four bytes would push the first ones out of
// the result.
std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

bool pngSize(const std::uint8_t* data, std::size_t size, std::uint32_t& width,
             std::uint32_t& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The height ends at byte 24, so the size test covers all reads below. It must stay first, as
    // memcmp would otherwise read past short data.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4)) {
        return false;
    }
    width = bigEndian(data + 16, 4);
    height = bigEndian(data + 20, 4);
    return true;
}

// The first start-of-frame segment of a JPEG holds its size.
bool jpegSize(const std::uint8_t* data, std::size_t size, std::uint32_t& width,
              std::uint32_t& height) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        return false;
    }
    std::size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const std::uint8_t marker = data[at + 1];
        const std::size_t length = bigEndian(data + at + 2, 2);
        // Three codes inside the range are no frame headers: 0xC4 defines Huffman tables, 0xC8 is
        // reserved and 0xCC sets arithmetic coding conditions.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) {
                return false;
            }
            // In a frame header the height comes before the width, after the length and one byte
            // of sample precision.
            height = bigEndian(data + at + 5, 2);
            width = bigEndian(data + at + 7, 2);
            return true;
        }
        if (length < 2) {
            return false;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20. A length under 2 was refused above.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool Image::claimedSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    std::uint32_t w = 0, h = 0;
    if (data == nullptr || !(pngSize(data, size, w, h) || jpegSize(data, size, w, h))) {
        return false;
    }
    // Clamped so that the caller's comparison is all it takes.
    width = static_cast<int>(std::min<std::uint32_t>(w, MaxSide + 1));
    // A claim of 0xFFFFFFFF becomes 8193, still above MaxSide and no longer negative as an int.
    // Zero passes unchanged, so callers must test for it.
    height = static_cast<int>(std::min<std::uint32_t>(h, MaxSide + 1));
    return true;
}

Image* Image::create() {
    return makeAutoreleased<Image>();
}

bool Image::initWithRawData(const std::uint8_t* data, int width, int height, bool premultiplied) {
    if (data == nullptr || width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        return false;
    }
    width_ = width;
    height_ = height;
    premultiplied_ = premultiplied;
    pixels_.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    int claimedWidth = 0, claimedHeight = 0;
    // SDL_RWFromConstMem takes its size as an int, hence the INT_MAX test before the cast below.
    if (size > static_cast<std::size_t>(INT_MAX) ||
        !claimedSize(data, size, claimedWidth, claimedHeight) || claimedWidth <= 0 ||
        claimedHeight <= 0 || claimedWidth > MaxSide || claimedHeight > MaxSide) {
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 tells SDL_image to close the stream whether or not decoding works, and copyFromSurface
    // accepts the null surface of a failed decode.
    if (!copyFromSurface(IMG_Load_RW(stream, 1), pixels_, width_, height_)) {
        pixels_.clear();
        width_ = height_ = 0;
        return false;
    }
    premultiplied_ = false;
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    auto bytes = FileUtils::readFile(FileUtils::getInstance().fullPathForFilename(path));
    if (!bytes) {
        return false;
    }
    return initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
}

bool Image::saveToPNG(const std::string& path) const {
    if (pixels_.empty()) {
        return false;
    }
    std::vector<std::uint8_t> straight = pixels_;
    if (premultiplied_) {
        // PNG stores straight alpha.
        for (std::size_t i = 0; i < straight.size(); i += 4) {
            const int a = straight[i + 3];
            // With zero alpha the division is impossible and the colour is kept. Otherwise 64 at
            // alpha 128 becomes 127, and 200 at alpha 100 would give 510, which is capped at 255.
            for (int c = 0; c < 3 && a > 0; ++c) {
                straight[i + c] =
                    static_cast<std::uint8_t>(std::min(255, straight[i + c] * 255 / a));
            }
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32,
                                                              width_ * 4, ByteOrderRGBA);
    if (surface == nullptr) {
        return false;
    }
    // IMG_SavePNG ignores the result of closing the file, and buffered bytes
    // that never reached the disk (a full one, /dev/full) fail only there.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    // The 0 leaves the file open, so that the close below is made here and its result can be
    // checked.
    const bool encoded = file != nullptr && IMG_SavePNG_RW(surface, file, 0) == 0;
    const bool closed = file != nullptr && SDL_RWclose(file) == 0;
    SDL_FreeSurface(surface);
    return encoded && closed;
}

void Image::premultiply(std::uint8_t* rgba, std::size_t length) {
    for (std::size_t i = 0; i + 3 < length; i += 4) {
        const unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 100 at alpha 127 is 12700 / 255, about 49.8,
            // and gives 50 instead of 49.
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

void Image::premultiplyAlpha() {
    // Multiplying twice would darken translucent pixels, so the flag makes repeated calls
    // harmless.
    if (!premultiplied_) {
        premultiply(pixels_.data(), pixels_.size());
        premultiplied_ = true;
    }
}

std::vector<std::uint8_t> Image::takePixels() {
    premultiplyAlpha();
    width_ = height_ = 0;
    // The explicit move matters: returning a member by name would copy it.
    return std::move(pixels_);
}

std::uint32_t Image::getPixel(int x, int y) const {
    // Outside the picture the result is 0, which a fully transparent black pixel gives as well.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

}  // namespace stage
