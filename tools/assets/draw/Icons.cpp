/*
 * Draws the small vector art of the screens with cairo and registers each piece as a Picture
 * holding a file name, a size and a drawing closure. Icons::add() walks the recipe list of round
 * buttons, then appends a fixed set of other items. Simple symbols come from a table of functions
 * that work in a unit box, which Icons::glyph() scales, shadows and shades. The other shapes are
 * built in layers from the shadow up, so the order of fills and strokes decides what stays
 * visible. Cairo keeps one current path per context, so a path left over from one shape can leak
 * into the next.
 */
#include "draw/Icons.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"
#include "draw/Buttons.h"

namespace assets {

namespace {

// Glyph paths in a unit box (-0.5 .. 0.5); the caller fills or strokes them.
using GlyphFn = std::function<void(cairo_t*)>;

// The radius is half the shorter side, so the ends come out as half circles: a 0.13 by 0.5 finger
// gets 0.065.
void bar(cairo_t* cr, double x, double y, double w, double h) {
    shapes::roundedRect(cr, x, y, w, h, std::min(w, h) / 2);
}

// Eight teeth stand 45 degrees apart. Each spans 0.5 down to 0.26 from the centre, so its root
// lies inside the hub of radius 0.36 and no gap opens between them.
void gear(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 4);
        shapes::roundedRect(cr, -0.09, -0.5, 0.18, 0.24, 0.04);
        cairo_restore(cr);
    }
    shapes::circle(cr, 0, 0, 0.36);
    // Teeth and hub overlap, and the even-odd rule would cut holes where they do.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Only adds the closed outline; sound-on and sound-off fill it themselves before stroking their
// marks on its right.
void speaker(cairo_t* cr) {
    cairo_move_to(cr, -0.45, -0.14);
    cairo_line_to(cr, -0.26, -0.14);
    cairo_line_to(cr, -0.02, -0.38);
    cairo_line_to(cr, -0.02, 0.38);
    cairo_line_to(cr, -0.26, 0.14);
    cairo_line_to(cr, -0.45, 0.14);
    cairo_close_path(cr);
}

// Two beamed eighth notes: the music, not the speaker of the sound effects.
void notes(cairo_t* cr) {
    for (const auto& [x, y] : {std::pair{-0.2, 0.26}, std::pair{0.22, 0.18}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        // The tilt and squash apply only while the arc is added. The path keeps the flattened head
        // after the restore, and the stems are again placed in plain unit coordinates.
        cairo_scale(cr, 1.0, 0.72);
        // Without a new sub-path, cairo_arc would draw a line from the first head to the start of
        // the second.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 0.15, 0, 2 * M_PI);
        cairo_restore(cr);
    }
    bar(cr, -0.1, -0.34, 0.08, 0.6);
    bar(cr, 0.32, -0.42, 0.08, 0.6);
    // The beam ends flush with the outer edges of the stems: x = -0.1 on the left and 0.32 + 0.08
    // = 0.4 on the right.
    cairo_move_to(cr, -0.1, -0.34);
    cairo_line_to(cr, 0.4, -0.44);
    cairo_line_to(cr, 0.4, -0.28);
    cairo_line_to(cr, -0.1, -0.18);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void arrowLeft(cairo_t* cr) {
    cairo_move_to(cr, -0.46, 0);
    cairo_line_to(cr, -0.06, -0.4);
    cairo_line_to(cr, -0.06, -0.15);
    cairo_line_to(cr, 0.44, -0.15);
    cairo_line_to(cr, 0.44, 0.15);
    cairo_line_to(cr, -0.06, 0.15);
    cairo_line_to(cr, -0.06, 0.4);
    cairo_close_path(cr);
}

// Fingers start at x = -0.3, -0.15, 0 and 0.15 and are 0.13 wide, which leaves slits of 0.02. The
// outer two begin lower, at y = -0.38 against -0.46. All four reach past y = -0.05, where the palm
// starts, so they join it.
void hand(cairo_t* cr) {
    // An open palm raised: "I pass".
    for (int i = 0; i < 4; ++i)
        bar(cr, -0.3 + i * 0.15, -0.46 + (i == 0 || i == 3 ? 0.08 : 0), 0.13, 0.5);
    cairo_save(cr);
    cairo_translate(cr, -0.34, 0.06);
    // With y pointing down a negative angle turns counterclockwise, so the thumb leans out to the
    // left.
    cairo_rotate(cr, -0.7);
    bar(cr, -0.06, -0.26, 0.13, 0.34);
    cairo_restore(cr);
    shapes::roundedRect(cr, -0.31, -0.05, 0.6, 0.5, 0.18);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Built on the first call and shared by later ones. A function may leave a path for the caller to
// fill, or paint parts itself with the source it finds set. Icons::glyph() uses the same function
// for the shadow and for the icon, so an entry must give the same result each time it runs.
const std::map<std::string, GlyphFn>& glyphs() {
    static const std::map<std::string, GlyphFn> table = {
        {"settings",
         [](cairo_t* cr) {
             gear(cr);
             cairo_fill(cr);
             shapes::circle(cr, 0, 0, 0.15);
         }},
        {"menu",
         [](cairo_t* cr) {
             for (int i = -1; i <= 1; ++i)
                 bar(cr, -0.42, i * 0.3 - 0.08, 0.84, 0.16);
         }},
        {"statistics",
         [](cairo_t* cr) {
             // The three bars share a baseline at y = 0.46: 0.02 + 0.44, -0.42 + 0.88 and -0.16 +
             // 0.62. Change a top and its height together.
             bar(cr, -0.42, 0.02, 0.22, 0.44);
             bar(cr, -0.11, -0.42, 0.22, 0.88);
             bar(cr, 0.2, -0.16, 0.22, 0.62);
         }},
        {"back", arrowLeft},
        {"sort",
         [](cairo_t* cr) {
             // Two cards trading places: the hand's arrange button.
             shapes::roundedRect(cr, -0.42, -0.48, 0.36, 0.5, 0.06);
             shapes::roundedRect(cr, 0.06, -0.48, 0.36, 0.5, 0.06);
             bar(cr, -0.3, 0.22, 0.6, 0.1);
             for (int side : {-1, 1}) {
                 cairo_move_to(cr, side * 0.46, 0.27);
                 cairo_line_to(cr, side * 0.24, 0.12);
                 cairo_line_to(cr, side * 0.24, 0.42);
                 cairo_close_path(cr);
             }
         }},
        {"fast-play",
         [](cairo_t* cr) {
             for (double x : {-0.46, 0.0}) {
                 cairo_move_to(cr, x, -0.36);
                 cairo_line_to(cr, x + 0.44, 0);
                 cairo_line_to(cr, x, 0.36);
                 cairo_close_path(cr);
             }
         }},
        {"rate", [](cairo_t* cr) { shapes::star(cr, 0, 0.03, 0.5, 0.22, 5); }},
        {"star", [](cairo_t* cr) { shapes::star(cr, 0, 0.04, 0.52, 0.23, 5); }},
        {"more-games",
         [](cairo_t* cr) {
             // i % 2 picks the column and i / 2 the row, so i = 3 lands at (0.04, 0.04). Tiles of
             // 0.38 on a pitch of 0.46 leave gaps of 0.08.
             for (int i = 0; i < 4; ++i)
                 shapes::roundedRect(cr, -0.42 + (i % 2) * 0.46, -0.42 + (i / 2) * 0.46, 0.38, 0.38,
                                     0.08);
         }},
        {"social",
         [](cairo_t* cr) {
             shapes::circle(cr, -0.16, -0.2, 0.17);
             shapes::circle(cr, 0.22, -0.14, 0.13);
             shapes::roundedRect(cr, -0.46, 0.02, 0.6, 0.42, 0.2);
             shapes::roundedRect(cr, 0.04, 0.06, 0.42, 0.34, 0.16);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"free-chips",
         [](cairo_t* cr) {
             shapes::roundedRect(cr, -0.42, -0.12, 0.84, 0.56, 0.06);
             shapes::roundedRect(cr, -0.48, -0.3, 0.96, 0.2, 0.05);
             // Both loops start at the middle of the lid's top edge and end on that edge at x =
             // -0.2 and 0.2. They stay open because cairo_fill closes each sub-path with a
             // straight line.
             cairo_move_to(cr, 0, -0.3);
             cairo_curve_to(cr, -0.1, -0.55, -0.42, -0.5, -0.2, -0.3);
             cairo_move_to(cr, 0, -0.3);
             cairo_curve_to(cr, 0.1, -0.55, 0.42, -0.5, 0.2, -0.3);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"tutorial",
         [](cairo_t* cr) {
             cairo_arc(cr, 0, -0.18, 0.26, M_PI, 2.1 * M_PI);
             cairo_curve_to(cr, 0.26, 0.02, 0.08, 0.04, 0.08, 0.18);
             cairo_line_to(cr, -0.08, 0.18);
             cairo_curve_to(cr, -0.08, -0.04, 0.12, -0.02, 0.12, -0.18);
             // Runs back over the top, against the direction of the outer arc, so the two bound a
             // hook 0.14 thick; a plain cairo_arc from 0 to pi would pass underneath.
             cairo_arc_negative(cr, 0, -0.18, 0.12, 0.0, M_PI);
             cairo_close_path(cr);
             shapes::circle(cr, 0, 0.36, 0.1);
         }},
        {"leaderboard",
         [](cairo_t* cr) {
             cairo_move_to(cr, -0.34, -0.44);
             cairo_line_to(cr, 0.34, -0.44);
             cairo_curve_to(cr, 0.34, 0.02, 0.14, 0.12, 0.06, 0.14);
             cairo_line_to(cr, 0.06, 0.3);
             cairo_line_to(cr, 0.24, 0.3);
             cairo_line_to(cr, 0.24, 0.44);
             cairo_line_to(cr, -0.24, 0.44);
             cairo_line_to(cr, -0.24, 0.3);
             cairo_line_to(cr, -0.06, 0.3);
             cairo_line_to(cr, -0.06, 0.14);
             cairo_curve_to(cr, -0.14, 0.12, -0.34, 0.02, -0.34, -0.44);
             cairo_close_path(cr);
         }},
        {"shop",
         [](cairo_t* cr) {
             shapes::roundedRect(cr, -0.4, -0.16, 0.8, 0.6, 0.08);
             // The handle is a half ring, out along radius 0.22 and back along 0.12. Its feet end
             // at y = -0.16, exactly the top of the bag.
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0, -0.16, 0.22, M_PI, 2 * M_PI);
             cairo_arc_negative(cr, 0, -0.16, 0.12, 2 * M_PI, M_PI);
             cairo_close_path(cr);
         }},
        {"close",
         [](cairo_t* cr) {
             for (double a : {M_PI / 4, -M_PI / 4}) {
                 cairo_save(cr);
                 cairo_rotate(cr, a);
                 bar(cr, -0.48, -0.09, 0.96, 0.18);
                 cairo_restore(cr);
             }
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"sound-on",
         [](cairo_t* cr) {
             speaker(cr);
             // The body has to be filled, and so taken off the path, before the waves are added;
             // otherwise the stroke would outline it too. Line widths are in unit-box terms: 0.09
             // becomes 1.53 in a box of 17.
             cairo_fill(cr);
             cairo_set_line_width(cr, 0.09);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             for (double r : {0.2, 0.36}) {
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, 0.04, 0, r, -0.8, 0.8);
             }
             cairo_stroke(cr);
         }},
        {"sound-off",
         [](cairo_t* cr) {
             speaker(cr);
             cairo_fill(cr);
             cairo_set_line_width(cr, 0.1);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_move_to(cr, 0.14, -0.16);
             cairo_line_to(cr, 0.44, 0.16);
             cairo_move_to(cr, 0.44, -0.16);
             cairo_line_to(cr, 0.14, 0.16);
             cairo_stroke(cr);
         }},
        {"music-on", notes},
        {"music-off",
         [](cairo_t* cr) {
             notes(cr);
             // Filling first empties the path, so the stroke below draws the slash alone and
             // nothing is left for the caller to fill.
             cairo_fill(cr);
             cairo_set_line_width(cr, 0.1);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_move_to(cr, -0.42, -0.42);
             cairo_line_to(cr, 0.42, 0.42);
             cairo_stroke(cr);
         }},
        {"hand", hand},
        {"hint",
         [](cairo_t* cr) {
             // A lit bulb: the table's advice.
             cairo_arc(cr, 0, -0.12, 0.3, 0.75 * M_PI, 2.25 * M_PI);
             // The arc covers 270 degrees and leaves the bottom open between x = -0.21 and 0.21.
             // These lines taper from there to a neck 0.26 wide, the width of the first bar of the
             // socket.
             cairo_line_to(cr, 0.13, 0.24);
             cairo_line_to(cr, -0.13, 0.24);
             cairo_close_path(cr);
             bar(cr, -0.13, 0.29, 0.26, 0.07);
             bar(cr, -0.1, 0.4, 0.2, 0.07);
         }},
        {"history",
         [](cairo_t* cr) {
             // Lines of a score sheet, newest on top.
             for (int i = 0; i < 4; ++i) {
                 // Bullet and line share a centre: for i = 0 the bullet sits at -0.33 and the bar
                 // at -0.38 plus half its height of 0.1.
                 shapes::circle(cr, -0.34, -0.33 + i * 0.22, 0.06);
                 bar(cr, -0.2, -0.38 + i * 0.22, i == 0 ? 0.62 : 0.52, 0.1);
             }
         }},
        {"chip",
         [](cairo_t* cr) {
             shapes::circle(cr, 0, 0, 0.48);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             shapes::circle(cr, 0, 0, 0.3);
             shapes::star(cr, 0, 0.02, 0.22, 0.1, 5);
         }},
    };
    return table;
}

}  // namespace

// The name is looked up before anything is drawn, so an unknown one leaves the canvas untouched.
void Icons::glyph(cairo_t* cr, const Palette& p, const std::string& name, double cx, double cy,
                  double size) {
    auto it = glyphs().find(name);
    if (it == glyphs().end())
        throw std::runtime_error("no icon glyph '" + name + "'");
    // The path is not part of the state cairo_save keeps, so the outline survives the restore at
    // its scaled size, while the scale itself and any line width or cap set by the glyph are
    // undone.
    auto path = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_scale(c, size, size);
        it->second(c);
        cairo_restore(c);
    };
    Shadow::cast(cr,
                 [&](cairo_t* c) {
                     path(c);
                     cairo_fill(c);
                 },
                 1.0, 0, 1.0, {0, 0, 0, 0.45});
    // Glyphs may stroke parts of themselves; whatever path is left is filled.
    shapes::setSource(cr, p["white"]);
    path(cr);
    // The gradient spans the whole box rather than the glyph's own extent, so different glyphs of
    // one size are shaded alike. For cy = 20 and size = 17 it runs from 11.5 to 28.5.
    shapes::fillVertical(cr, p["white"], p["cream-shadow"], cy - size / 2, cy + size / 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// All measures are fractions of r. For r = 12 the face has radius 9.12, its edge line is 0.72 wide
// and the star reaches 6.
void Icons::coin(cairo_t* cr, const Palette& p, double cx, double cy, double r) {
    Shadow::cast(cr, [&](cairo_t* c) { shapes::circle(c, cx, cy, r); }, 1.2, 0, 0.8,
                 {0, 0, 0, 0.45});
    shapes::circle(cr, cx, cy, r);
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], cy - r, cy + r);
    shapes::circle(cr, cx, cy, r * 0.76);
    // The face runs dark to light, opposite to the rim, which makes it look sunken. The final
    // argument keeps the path for the edge stroke below.
    shapes::fillVertical(cr, p["gold-dark"], p["gold"], cy - r, cy + r, true);
    shapes::stroke(cr, p["gold-deep"].withAlpha(0.6), r * 0.06);
    shapes::star(cr, cx, cy + r * 0.04, r * 0.5, r * 0.22, 5);
    shapes::fillVertical(cr, p["gold-light"], p["gold"], cy - r * 0.5, cy + r * 0.5);
}

void Icons::chip(cairo_t* cr, const Palette& p, double cx, double cy, double r) {
    Shadow::cast(cr, [&](cairo_t* c) { shapes::circle(c, cx, cy, r); }, 1.2, 0, 0.8,
                 {0, 0, 0, 0.45});
    shapes::circle(cr, cx, cy, r);
    shapes::fillVertical(cr, p["btn-red-top"], p["btn-red-bottom"], cy - r, cy + r);
    // Six marks, 60 degrees apart, gather on one path and are filled together after the loop. Each
    // spans 0.98r to 0.70r from the centre, so a sliver of red remains outside it.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        shapes::roundedRect(cr, -r * 0.16, -r * 0.98, r * 0.32, r * 0.28, r * 0.05);
        cairo_restore(cr);
    }
    shapes::setSource(cr, p["white"]);
    cairo_fill(cr);
    shapes::circle(cr, cx, cy, r * 0.58);
    // The ring is stroked from 0.54r to 0.62r, and the fill that follows covers its inner half.
    // For r = 12 that leaves 0.48 of the 0.96 visible.
    shapes::stroke(cr, p["white"].withAlpha(0.9), r * 0.08, true);
    shapes::fillVertical(cr, p["btn-red-bottom"], p["btn-red-top"], cy - r, cy + r);
    shapes::star(cr, cx, cy + r * 0.03, r * 0.36, r * 0.16, 5);
    shapes::setSource(cr, p["gold-light"]);
    cairo_fill(cr);
}

// The outline is stroked before the star is filled, so only its outer half shows: for r = 14 the
// stroke is 2.52 wide and 1.26 remains.
void Icons::goldStar(cairo_t* cr, const Palette& p, double cx, double cy, double r, bool filled) {
    auto path = [&](cairo_t* c) { shapes::star(c, cx, cy + r * 0.06, r, r * 0.45, 5); };
    Shadow::cast(cr, path, 1.4, 0, 1.0, {0, 0, 0, 0.5});
    // Rounds the rim at the points. The setting is not restored, so it stays on cr for strokes
    // made after this call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(cr);
    shapes::stroke(cr, filled ? p["gold-deep"] : p["navy-deep"], r * 0.18, true);
    if (filled) {
        shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], cy - r, cy + r, true);
        shapes::gloss(cr, cy - r, cy + r, 0.4);
    } else {
        shapes::fillVertical(cr, p["navy-light"], p["navy-deep"], cy - r, cy + r, true);
    }
    // Both branches keep the path while filling. Left in place, it could be painted again by the
    // caller's next fill, such as the white sparkles of lucky-star.png.
    cairo_new_path(cr);
}

namespace {

// Laid out for a 40 by 40 picture. The gold disc of radius 17.5 under a face of 15.5 leaves a rim
// of 2. The colour is the middle part of two palette keys: "red" gives btn-red-top and
// btn-red-bottom.
void roundButton(cairo_t* cr, const Palette& p, const std::string& colour,
                 const std::string& glyph) {
    Shadow::cast(cr, [](cairo_t* c) { shapes::circle(c, 20, 20, 17.5); }, 2.0, 0, 1.5,
                 {0, 0, 0, 0.5});
    shapes::circle(cr, 20, 20, 17.5);
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], 2.5, 37.5);
    shapes::circle(cr, 20, 20, 15.5);
    shapes::fillVertical(cr, p["btn-" + colour + "-top"], p["btn-" + colour + "-bottom"], 4.5, 35.5,
                         true);
    shapes::gloss(cr, 4.5, 35.5, 0.3);
    // Anything still on the path would be filled together with the glyph.
    cairo_new_path(cr);
    Icons::glyph(cr, p, glyph, 20, 20, 17);
}

// Paints from back to front: blue field, diagonals, then the upright cross over them. Band widths
// derive from h alone, so both arms of the cross are equally thick. The diagonals stick out a
// little at the corners and rely on the clip set by flag().
void unionFlag(cairo_t* cr, const Palette& p, double x, double y, double w, double h) {
    shapes::setSource(cr, p["flag-blue"]);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    auto diagonals = [&](double width, const Colour& c) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y + h);
        cairo_move_to(cr, x + w, y);
        cairo_line_to(cr, x, y + h);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        shapes::setSource(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    diagonals(h * 0.2, p["flag-white"]);
    diagonals(h * 0.07, p["flag-cross"]);
    // The white cross is 0.34h wide and the red one 0.2h, which leaves a white border of 0.07h on
    // each side: 1.96 for h = 28.
    cairo_rectangle(cr, x + w / 2 - h * 0.17, y, h * 0.34, h);
    cairo_rectangle(cr, x, y + h / 2 - h * 0.17, w, h * 0.34);
    shapes::setSource(cr, p["flag-white"]);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w / 2 - h * 0.1, y, h * 0.2, h);
    cairo_rectangle(cr, x, y + h / 2 - h * 0.1, w, h * 0.2);
    shapes::setSource(cr, p["flag-cross"]);
    cairo_fill(cr);
}

// The 42 by 28 flag starts at (3, 3), which leaves 3 on every side of the 48 by 34 picture for the
// border and shadow.
void flag(cairo_t* cr, const Palette& p, bool vietnamese) {
    const double x = 3, y = 3, w = 42, h = 28;
    auto outline = [&](cairo_t* c) { shapes::roundedRect(c, x, y, w, h, 4); };
    Shadow::cast(cr, outline, 1.8, 0, 1.3, {0, 0, 0, 0.5});
    cairo_save(cr);
    outline(cr);
    // Rounds the corners of whatever is painted next. Clipping also consumes the path, so the
    // outline is traced again for the gloss.
    cairo_clip(cr);
    if (vietnamese) {
        cairo_rectangle(cr, x, y, w, h);
        shapes::setSource(cr, p["flag-red"]);
        cairo_fill(cr);
        shapes::star(cr, x + w / 2, y + h / 2 + 0.8, h * 0.36, h * 0.14, 5);
        shapes::setSource(cr, p["flag-yellow"]);
        cairo_fill(cr);
    } else {
        unionFlag(cr, p, x, y, w, h);
    }
    outline(cr);
    shapes::gloss(cr, y, y + h, 0.3);
    // The clip has to go before the border is stroked, or the outer half of its 1.4 width would be
    // cut off.
    cairo_restore(cr);
    outline(cr);
    shapes::stroke(cr, p["white"], 1.4);
}

}  // namespace

// The closures hold a reference to the palette, not a copy, so it must live until the last picture
// has been drawn.
void Icons::add(const Recipes& recipes, std::vector<Picture>& out) {
    const Palette& p = recipes.palette();
    const auto& doc = recipes.doc("icons");
    for (const auto& entry : field(doc, "round")) {
        // These strings are local to one pass of the loop, so the closure copies them. The glyph
        // name is looked up only when the closure runs, so a wrong one shows up at drawing time.
        const std::string colour = text(entry, "colour"), glyph = text(entry, "glyph");
        out.push_back({text(entry, "name"), 40, 40,
                       [=, &p](cairo_t* cr) { roundButton(cr, p, colour, glyph); }});
    }
    out.push_back({"flag-vi.png", 48, 34, [&p](cairo_t* cr) { flag(cr, p, true); }});
    out.push_back({"flag-en.png", 48, 34, [&p](cairo_t* cr) { flag(cr, p, false); }});
    out.push_back({"coin.png", 28, 28, [&p](cairo_t* cr) { coin(cr, p, 14, 13.5, 12); }});
    out.push_back({"chip.png", 28, 28, [&p](cairo_t* cr) { chip(cr, p, 14, 13.5, 12); }});
    out.push_back({"star.png", 32, 32, [&p](cairo_t* cr) { goldStar(cr, p, 16, 15.5, 14, true); }});
    out.push_back(
        {"star-empty.png", 32, 32, [&p](cairo_t* cr) { goldStar(cr, p, 16, 15.5, 14, false); }});
    // The glow is cast from a star of radius 22, larger than the gold one of 17, so that it shows
    // around it. The sparkles come last and lie on top.
    out.push_back({"lucky-star.png", 48, 48, [&p](cairo_t* cr) {
                       Shadow::cast(
                           cr, [](cairo_t* c) { shapes::star(c, 24, 24, 22, 9, 5); }, 4, 0, 0,
                           p["gold-light"].withAlpha(0.9));
                       goldStar(cr, p, 24, 24, 17, true);
                       for (int i = 0; i < 3; ++i) {
                           const double sx[] = {8, 41, 38}, sy[] = {9, 12, 41};
                           shapes::star(cr, sx[i], sy[i], 4.5, 1.2, 4);
                           shapes::setSource(cr, p["white"]);
                           cairo_fill(cr);
                       }
                   }});
    // Takes the outline straight from the table, because Icons::glyph() would paint it white. The
    // scale of 26 about (16, 16) repeats the transform that method applies.
    out.push_back({"cross.png", 32, 32, [&p](cairo_t* cr) {
                       auto path = [](cairo_t* c) {
                           cairo_save(c);
                           cairo_translate(c, 16, 16);
                           cairo_scale(c, 26, 26);
                           glyphs().at("close")(c);
                           cairo_restore(c);
                       };
                       Shadow::cast(cr, path, 1.5, 0, 1, {0, 0, 0, 0.5});
                       path(cr);
                       // Stroked before the fill, which then hides the inner half of the line and
                       // the edges where the two bars cross.
                       shapes::stroke(cr, p["btn-red-edge"], 1.6, true);
                       shapes::fillVertical(cr, p["btn-red-top"], p["btn-red-bottom"], 4, 28);
                   }});
    out.push_back({"pass-hand.png", 40, 40, [&p](cairo_t* cr) {
                       Shadow::cast(cr, [](cairo_t* c) { shapes::circle(c, 20, 20, 17); }, 2, 0,
                                    1.2, {0, 0, 0, 0.5});
                       shapes::circle(cr, 20, 20, 17);
                       // The path is kept for the border; stroking that without the final argument
                       // ends it, so the glyph starts on an empty path.
                       shapes::fillVertical(cr, p["btn-grey-top"], p["btn-grey-bottom"], 3, 37,
                                            true);
                       shapes::stroke(cr, p["white"].withAlpha(0.8), 1.2);
                       glyph(cr, p, "hand", 20, 20.5, 24);
                   }});
}

}  // namespace assets
