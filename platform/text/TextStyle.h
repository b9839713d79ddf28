#pragma once
// How a text is set: font, size and colour in pixels, wrapping, alignment,
// outline and shadow.
#include <string>

#include "platform/core/base/Color.h"
#include "platform/core/base/Vec2.h"
#include "platform/text/TextAlignment.h"

namespace stage {

// Bounds of what a text bitmap may ask for. Sizes come from scene files and
// string tables, so a hostile value must neither allocate gigabytes nor
// reach a float-to-integer conversion out of range (which is undefined).
namespace text_limits {
constexpr int MaxSide = 4096;       // pixels, either side of a bitmap
constexpr int MaxFontPixels = 512;  // glyph size
constexpr int MaxEffect = 32;       // outline width and shadow blur
}  // namespace text_limits

// `value` in whole pixels, rounded, clamped to [-limit, limit]; NaN is 0.
inline int toPixels(float value, int limit) {
    if (!(value == value)) {
        return 0;
    }
    const float bound = static_cast<float>(limit);
    const float clamped = value < -bound ? -bound : value > bound ? bound : value;
    return static_cast<int>(clamped < 0 ? clamped - 0.5f : clamped + 0.5f);
}

struct TextStyle {
    std::string font;
    int pixelSize = 12;
    Color4B color{255, 255, 255, 255};
    int wrapWidth = 0;  // pixels; 0 = no wrapping
    TextHAlignment align = TextHAlignment::Left;
    int outline = 0;  // pixels
    Color4B outlineColor{0, 0, 0, 255};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset;  // pixels, y up
    int shadowBlur = 0;
};

}  // namespace stage
