#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// Round icon buttons for the menus and dialogs, the sound toggles, and the
// small items of the screens: language flags, coin, chip, stars, cross, pass hand.
class Icons {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);

    // Draws the white glyph `name` centred on (cx, cy) in a box `size` points
    // wide; throws std::runtime_error for an unknown name.
    static void glyph(cairo_t* cr, const Palette& p, const std::string& name, double cx, double cy,
                      double size);
    static void coin(cairo_t* cr, const Palette& p, double cx, double cy, double r);
    static void chip(cairo_t* cr, const Palette& p, double cx, double cy, double r);
    static void goldStar(cairo_t* cr, const Palette& p, double cx, double cy, double r,
                         bool filled);
};

}  // namespace assets
