#pragma once
// Sets text into premultiplied RGBA pixels: wrapped to a width, aligned,
// with an optional outline around the glyphs and a shadow behind them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/base/Color.h"
#include "platform/core/base/Vec2.h"

typedef struct _TTF_Font TTF_Font;

namespace stage {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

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

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA, rows from the top

    // False when nothing could be set (empty text or no font).
    static bool render(const std::string& text, const TextStyle& style, TextBitmap& out);
};

}  // namespace stage
