#pragma once
// Pixels in memory: RGBA, 8 bits a component, rows from the top. Decodes
// PNG and JPEG (through SDL_image) and writes PNG. The size a file claims
// is read from its header and checked before anything is decoded: a small
// hostile file must not make the decoder allocate gigabytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/base/Ref.h"

namespace stage {

class Image : public Ref {
public:
    // Larger than any texture the game's GL guarantees, far below what hurts.
    static constexpr int MaxSide = 8192;

    static Image* create();
    // The width and height a PNG or JPEG header claims; false for other data.
    static bool claimedSize(const std::uint8_t* data, std::size_t size, int& width, int& height);

    bool initWithRawData(const std::uint8_t* data, int width, int height, bool premultiplied);
    // Encoded bytes of a PNG or JPEG file; false (and nothing kept) when not decodable.
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    bool initWithImageFile(const std::string& path);
    bool saveToPNG(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::uint8_t* getData() const { return pixels_.data(); }
    std::uint8_t* getData() { return pixels_.data(); }
    std::size_t getDataLen() const { return pixels_.size(); }
    bool isPremultipliedAlpha() const { return premultiplied_; }
    void premultiplyAlpha();
    // Hands the pixels over, premultiplied, and leaves the image empty: a
    // picture as large as a sprite sheet then never exists twice.
    std::vector<std::uint8_t> takePixels();
    static void premultiply(std::uint8_t* rgba, std::size_t length);
    // Pixel at (x, y), y from the top, as 0xRRGGBBAA.
    std::uint32_t getPixel(int x, int y) const;

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
};

}  // namespace stage
