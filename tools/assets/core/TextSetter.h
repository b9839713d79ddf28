#pragma once

#include <cairo.h>

#include <string>

#include "core/Palette.h"

namespace assets {

// How a line of text is set: DejaVu covers Vietnamese and the suit symbols.
struct TextStyle {
    std::string family = "DejaVu Sans Condensed";
    bool bold = true;
    double size = 12;            // points (pixels of the design resolution)
    Colour top{1, 1, 1, 1};      // fill, top of the glyphs
    Colour bottom{1, 1, 1, 1};   // fill, bottom of the glyphs
    Colour outline{0, 0, 0, 0};  // transparent: no outline
    double outlineWidth = 0;
    double shadowBlur = 0;  // 0: no shadow
    Colour shadow{0, 0, 0, 0.5};
    double shadowOffset = 1;
};

// Sets text with pango on cairo. Hinting is off so the layout is the same at
// every content scale and the two packages stay identical apart from size.
class TextSetter {
public:
    // Draws `text` centred on (cx, cy), shrinking the size so it fits `maxWidth`.
    static void centred(cairo_t* cr, const std::string& text, const TextStyle& style, double cx,
                        double cy, double maxWidth = 1e9);
    // Width and height of the text's ink at the style's size.
    static void measure(cairo_t* cr, const std::string& text, const TextStyle& style, double& w,
                        double& h);
};

}  // namespace assets
