/*
 * Builds outlines on a cairo context and paints them with flat colours, gradients and strokes. The
 * path builders add to the current path and leave painting to the caller, so several shapes can be
 * filled in one go. The painting functions use up that path unless `preserve` is set, which is how
 * a fill is followed by a stroke of the same outline; gloss keeps the path in any case.
 * Coordinates follow cairo, with y growing downwards.
 */
#include "core/Shapes.h"

#include <cmath>

namespace assets::shapes {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that opposite corners can't overlap: a 20 by
    // 10 box asked for 8 gets 5.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // first arc.
    cairo_new_sub_path(cr);
    // Starts at the top right corner and goes clockwise; cairo joins each arc to the next with the
    // straight edge between them.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Outer and inner points alternate, half a point's angle apart, and the first outer one
        // faces up when `rotation` is 0. Five points make ten corners in steps of 36 degrees.
        const double angle = rotation - M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void crown(cairo_t* cr, double cx, double base, double w) {
    // The outline is laid out 26 units wide, from -13 to 13, and its middle point is 12 units
    // high. At a width of 52 a unit is 2, so the crown stands 24 high.
    const double u = w / 26;
    cairo_move_to(cr, cx - 11 * u, base);
    cairo_line_to(cr, cx - 13 * u, base - 9 * u);
    cairo_line_to(cr, cx - 6 * u, base - 5 * u);
    cairo_line_to(cr, cx, base - 12 * u);
    cairo_line_to(cr, cx + 6 * u, base - 5 * u);
    cairo_line_to(cr, cx + 13 * u, base - 9 * u);
    cairo_line_to(cr, cx + 11 * u, base);
    cairo_close_path(cr);
}

namespace {

// Symbols are drawn in a unit box (-0.5..0.5) and scaled, so every size shares one outline.
void heartUnit(cairo_t* cr) {
    // Starts at the bottom tip, goes up the left side to the notch at -0.3 and comes back down the
    // right side as its mirror image.
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.18, 0.3, -0.5, 0.08, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.42, -0.3, -0.5, -0.22, -0.5);
    cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.42, 0, -0.3);
    cairo_curve_to(cr, 0.02, -0.42, 0.1, -0.5, 0.22, -0.5);
    cairo_curve_to(cr, 0.3, -0.5, 0.5, -0.42, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.08, 0.18, 0.3, 0, 0.5);
    cairo_close_path(cr);
}

// Only 0.8 wide for a height of 1, with sides that curve slightly inwards.
void diamondUnit(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void stemUnit(cairo_t* cr) {
    cairo_move_to(cr, -0.05, 0.12);
    cairo_curve_to(cr, -0.06, 0.32, -0.14, 0.42, -0.24, 0.5);
    cairo_line_to(cr, 0.24, 0.5);
    cairo_curve_to(cr, 0.14, 0.42, 0.06, 0.32, 0.05, 0.12);
    cairo_close_path(cr);
}

void spadeUnit(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, -0.16, -0.28, -0.5, -0.1, -0.5, 0.14);
    cairo_curve_to(cr, -0.5, 0.32, -0.34, 0.4, -0.24, 0.4);
    cairo_curve_to(cr, -0.12, 0.4, -0.04, 0.32, 0, 0.24);
    cairo_curve_to(cr, 0.04, 0.32, 0.12, 0.4, 0.24, 0.4);
    cairo_curve_to(cr, 0.34, 0.4, 0.5, 0.32, 0.5, 0.14);
    cairo_curve_to(cr, 0.5, -0.1, 0.16, -0.28, 0, -0.5);
    cairo_close_path(cr);
    // The stem runs the same way round as the leaf, so their overlap stays filled under the
    // winding rule.
    stemUnit(cr);
}

// Three round leaves reach up to -0.47 and out to 0.48 on either side; the stem takes the symbol
// down to 0.5.
void clubUnit(cairo_t* cr) {
    circle(cr, 0, -0.25, 0.22);
    circle(cr, -0.26, 0.1, 0.22);
    circle(cr, 0.26, 0.1, 0.22);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.1, -0.1);
    cairo_line_to(cr, 0.1, -0.1);
    cairo_line_to(cr, 0.1, 0.15);
    cairo_line_to(cr, -0.1, 0.15);
    cairo_close_path(cr);
    stemUnit(cr);
}

}  // namespace

void suit(cairo_t* cr, Suit s, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    switch (s) {
        case Suit::Hearts:
            heartUnit(cr);
            break;
        case Suit::Diamonds:
            diamondUnit(cr);
            break;
        case Suit::Spades:
            spadeUnit(cr);
            break;
        case Suit::Clubs:
            clubUnit(cr);
            break;
    }
    // The current path is not part of cairo's saved state, so the symbol stays on the path for the
    // caller to fill or stroke, while the scaling is gone and can't distort a later line width.
    cairo_restore(cr);
}

void setSource(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

namespace {

// Takes over the caller's reference to `pattern`. The context holds its own reference once the
// pattern is its source, so dropping this one here is enough to avoid a leak.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(pattern);
}

void addStop(cairo_pattern_t* p, double offset, const Colour& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace

void fillVertical(cairo_t* cr, const Colour& top, const Colour& bottom, double y0, double y1,
                  bool preserve) {
    // Both ends share x = 0, so the colour changes with y alone. Parts of the path beyond y0 or y1
    // take the nearer end's colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    fillWith(cr, p, preserve);
}

void fillRadial(cairo_t* cr, const Colour& inner, const Colour& outer, double cx, double cy,
                double r, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    fillWith(cr, p, preserve);
}

// The line is centred on the path, half its width on each side. Width, join and cap stay set on
// the context afterwards.
void stroke(cairo_t* cr, const Colour& c, double width, bool preserve) {
    setSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (preserve) {
        cairo_stroke_preserve(cr);
    } else {
        cairo_stroke(cr);
    }
}

void gloss(cairo_t* cr, double y0, double y1, double strength) {
    cairo_save(cr);
    // Confines the sheen to the shape; the restore at the end lifts the clip again, and the path
    // is still there for the caller.
    cairo_clip_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    // The near-zero gap between this stop and the next makes the hard lower edge of the sheen.
    // From y 0 to 40 at strength 0.6, the white falls to 0.21 at 20 and is gone at 20.8.
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, strength * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.52, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace assets::shapes
