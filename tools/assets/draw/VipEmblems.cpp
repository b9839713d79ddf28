/*
 * Builds one badge picture per entry of the VIP recipe, numbered by its place in the list.
 * VipEmblems::add() turns each colour into a tint and stores a closure that calls emblem(), which
 * paints from back to front: wings, shadow, rimmed shield, gem, stars, crown. The rank decides
 * which of these parts appear, while the tint colours the wings, shield and gem.
 */
#include "draw/VipEmblems.h"

#include <cmath>

#include "core/Shadow.h"
#include "core/Shapes.h"

namespace assets {

namespace {

// Traced from the top centre down the right side to the tip at top + h, then mirrored up the left;
// change control points in pairs to keep it symmetrical.
void shield(cairo_t* c, double cx, double top, double w, double h) {
    cairo_move_to(c, cx, top);
    cairo_curve_to(c, cx + w * 0.25, top + h * 0.08, cx + w * 0.4, top + h * 0.06, cx + w / 2,
                   top + h * 0.04);
    cairo_curve_to(c, cx + w / 2, top + h * 0.55, cx + w * 0.3, top + h * 0.85, cx, top + h);
    cairo_curve_to(c, cx - w * 0.3, top + h * 0.85, cx - w / 2, top + h * 0.55, cx - w / 2,
                   top + h * 0.04);
    cairo_curve_to(c, cx - w * 0.4, top + h * 0.06, cx - w * 0.25, top + h * 0.08, cx, top);
    cairo_close_path(c);
}

void wings(cairo_t* cr, const Colour& tint, double cx, double cy, int feathers) {
    for (int side : {-1, 1}) {
        for (int i = 0; i < feathers; ++i) {
            // Lower feathers are shorter: with cy = 30 the first sits at y = 22 with length 17,
            // the fourth at 38.5 with 9.5.
            const double y = cy - 8 + i * 5.5, len = 17 - i * 2.5;
            cairo_save(cr);
            cairo_translate(cr, cx + side * 16, y);
            cairo_rotate(cr, side * (-0.35 + i * 0.18));
            // The left feather extends from -len to 0, so on both sides the root is at the origin
            // and the rotation fans the tips.
            shapes::roundedRect(cr, side > 0 ? 0 : -len, -2.4, len, 4.8, 2.4);
            cairo_restore(cr);
        }
    }
    shapes::fillVertical(cr, tint.shade(0.6), tint.shade(-0.1), cy - 12, cy + 16);
}

void crown(cairo_t* cr, const Palette& p, double cx, double y) {
    shapes::crown(cr, cx, y + 9, 26);
    shapes::stroke(cr, p["gold-deep"], 1.2, true);
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], y - 3, y + 9);
}

// Ranks from 2 get a gold rim, from 4 wings, from 6 a crown and from 7 a fourth feather. The wings
// go first so that the shield covers their roots.
void emblem(cairo_t* cr, const Palette& p, int rank, const Colour& tint) {
    const double cx = 36;
    // Titanium is near-black: its shading needs a lighter rim to stay visible on the felt.
    const bool dark = tint.r + tint.g + tint.b < 0.5;
    const Colour light = dark ? Colour{0.55, 0.58, 0.64, 1} : tint.shade(0.55);
    const Colour deep = dark ? tint : tint.shade(-0.45);
    if (rank >= 4)
        wings(cr, dark ? Colour{0.45, 0.48, 0.55, 1} : tint, cx, 30, rank >= 7 ? 4 : 3);
    auto outline = [&](cairo_t* c) { shield(c, cx, 9, 38, 46); };
    Shadow::cast(cr, outline, 2.5, 0, 2, {0, 0, 0, 0.55});
    outline(cr);
    shapes::fillVertical(cr, rank >= 2 ? p["gold-light"] : light, rank >= 2 ? p["gold-dark"] : deep,
                         9, 55);
    // Sits inside the 38 by 46 outline, leaving 3.5 of rim at the top and sides and 4 at the tip.
    shield(cr, cx, 12.5, 31, 38.5);
    shapes::fillVertical(cr, light, deep, 12, 51, true);
    shapes::gloss(cr, 12, 51, 0.3);
    cairo_new_path(cr);
    // The gem in the middle: a faceted diamond of the rank colour.
    const double gy = 30;
    cairo_move_to(cr, cx, gy - 10);
    cairo_line_to(cr, cx + 8, gy - 2);
    cairo_line_to(cr, cx, gy + 10);
    cairo_line_to(cr, cx - 8, gy - 2);
    cairo_close_path(cr);
    shapes::stroke(cr, p["white"].withAlpha(0.85), 1.1, true);
    shapes::fillVertical(cr, dark ? Colour{0.75, 0.78, 0.85, 1} : tint.shade(0.8),
                         dark ? tint : tint.shade(-0.2), gy - 10, gy + 10);
    cairo_move_to(cr, cx - 8, gy - 2);
    cairo_line_to(cr, cx + 8, gy - 2);
    cairo_move_to(cr, cx, gy - 10);
    cairo_line_to(cr, cx, gy + 10);
    shapes::stroke(cr, p["white"].withAlpha(0.45), 0.6);
    // Small stars along the top count the step inside each band of three ranks.
    const int stars = rank % 3 + 1;
    for (int i = 0; i < stars; ++i) {
        // Centres the row on cx: two stars fall at 32 and 40, three at 28, 36 and 44.
        const double sx = cx + (i - (stars - 1) / 2.0) * 8;
        shapes::star(cr, sx, 46, 3.4, 1.5, 5);
        shapes::setSource(cr, p["gold-light"]);
        cairo_fill(cr);
    }
    if (rank >= 6)
        crown(cr, p, cx, 2.5);
}

}  // namespace

void VipEmblems::add(const Recipes& recipes, std::vector<Picture>& out) {
    const Palette& p = recipes.palette();
    int rank = 0;
    // Order matters: moving an entry changes its file name and its ornaments.
    for (const auto& entry : field(recipes.doc("vip"), "ranks")) {
        const auto& rgb = field(entry, "colour");
        const Colour tint{rgb.at(0).get<double>() / 255, rgb.at(1).get<double>() / 255,
                          rgb.at(2).get<double>() / 255, 1};
        // The rank's name is not drawn in: the screens set it as text in the player's language.
        out.push_back({"vip" + std::to_string(rank) + ".png", 72, 60,
                       [=, &p](cairo_t* cr) { emblem(cr, p, rank, tint); }});
        // Each closure has copied the rank by value, so this step does not alter pictures already
        // stored.
        ++rank;
    }
}

}  // namespace assets
