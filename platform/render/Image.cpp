#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/base/Create.h"
#include "platform/files/FileUtils.h"

namespace stage {
namespace {

// SDL surfaces in byte order R, G, B, A whatever the machine's endianness.
constexpr Uint32 ByteOrderRGBA = SDL_PIXELFORMAT_ABGR8888;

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
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

Image* Image::create() {
    return makeAutoreleased<Image>();
}

bool Image::initWithRawData(const std::uint8_t* data, int width, int height, bool premultiplied) {
    if (data == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    premultiplied_ = premultiplied;
    pixels_.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0) {
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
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
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void Image::premultiplyAlpha() {
    if (premultiplied_) {
        return;
    }
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const unsigned a = pixels_[i + 3];
        for (int c = 0; c < 3; ++c) {
            pixels_[i + c] = static_cast<std::uint8_t>((pixels_[i + c] * a + 127) / 255);
        }
    }
    premultiplied_ = true;
}

std::uint32_t Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

}  // namespace stage
