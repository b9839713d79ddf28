#pragma once
// Sets text into premultiplied RGBA pixels: wrapped to a width, aligned,
// with an optional outline around the glyphs and a shadow behind them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace stage {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA, rows from the top

    // False when nothing could be set (empty text, no font, or a bitmap
    // larger than text_limits::MaxSide on a side, which is refused unmade).
    static bool render(const std::string& text, const TextStyle& style, TextBitmap& out);
};

}  // namespace stage
