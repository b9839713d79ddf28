#pragma once
// How a text is set: font, size and colour in pixels, wrapping, alignment,
// outline and shadow.
#include <string>

#include "platform/core/base/Color.h"
#include "platform/core/base/Vec2.h"
#include "platform/text/TextAlignment.h"

namespace stage {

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
