#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// Glossy pill buttons: the labelled ones in both languages and plain ones
// the scene files stretch as nine-slice sprites.
class Buttons {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);

    // The button body in one of the palette's button colours ("green", "red" ...),
    // drawn in (x, y, w, h) with its shadow below; shared with the icons.
    static void body(cairo_t* cr, const Palette& p, const std::string& colour, double x, double y,
                     double w, double h, double radius);
};

}  // namespace assets
