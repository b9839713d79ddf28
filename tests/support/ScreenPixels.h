#pragma once
// Reading a screenshot of the game at its default window size (960 × 640,
// twice the 480 × 320 design resolution) in design points.
#include <cstdint>

#include "platform/render/Image.h"

namespace thirteen::testing {

struct Rgb {
    int r, g, b;
};

// The colour at a design point (y up).
inline Rgb colourAt(const stage::Image& image, float x, float y) {
    const std::uint32_t p =
        image.getPixel(static_cast<int>(x * 2), static_cast<int>((320 - y) * 2));
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}

}  // namespace thirteen::testing
