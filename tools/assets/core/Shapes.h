#pragma once

#include <cairo.h>

#include "core/Palette.h"

namespace assets {

// Path builders and fills shared by every drawing. Paths are added to the
// current path; nothing is filled unless the name says so.
namespace shapes {

enum class Suit { Spades, Clubs, Diamonds, Hearts };

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
// A three-pointed crown, `w` wide, its base line at `base`.
void crown(cairo_t* cr, double cx, double base, double w);
// A suit symbol centred on (cx, cy), `size` points tall.
void suit(cairo_t* cr, Suit s, double cx, double cy, double size);

void setSource(cairo_t* cr, const Colour& c);
// Fills the current path with a vertical gradient from `top` to `bottom` between y0 and y1.
void fillVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1,
                  bool preserve = false);
void fillRadial(cairo_t* cr, const Colour& inner, const Colour& outer, double cx, double cy,
                double r, bool preserve = false);
void stroke(cairo_t* cr, const Colour& c, double width, bool preserve = false);
// A soft white sheen over the top half of the current path (glossy buttons, gems).
void gloss(cairo_t* cr, double y0, double y1, double strength);

}  // namespace shapes
}  // namespace assets
