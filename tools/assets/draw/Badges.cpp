/*
 * Queues a medal picture for each entry of "places" and a banner for each entry of "announcements"
 * in the "texts" recipe. Nothing is painted here: add() stores closures that call medal() or
 * banner() when the picture is rendered. The closures copy their strings and metal tones but hold
 * the palette by reference, so the palette must outlive the queued pictures. Both painters work
 * from back to front, with shadow, body, gloss, rim and finally text, so the order of their calls
 * matters.
 */
#include "draw/Badges.h"

#include <cmath>

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"

namespace assets {

namespace {

// Three tones of one metal: light and dark shade the rim, mid colours the disc and the edge of the
// word's band.
struct Metal {
    Colour light, mid, dark;
};

Metal metalNamed(const Palette& p, const std::string& name) {
    if (name == "gold")
        return {p["gold-light"], p["gold"], p["gold-deep"]};
    if (name == "silver")
        return {p["white"], p["silver"], p["silver-dark"]};
    if (name == "bronze")
        return {p["bronze"].shade(0.35), p["bronze"], p["bronze-dark"]};
    // Any name other than the three above gets iron, without an error.
    return {p["iron"].shade(0.3), p["iron"], p["iron-dark"]};
}

void medal(cairo_t* cr, const Palette& p, const Metal& m, const std::string& digit,
           const std::string& word, bool first) {
    const double cx = 40, cy = 34;
    // Ribbon tails first, behind the disc.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 6, cy + 10);
        cairo_line_to(cr, cx + side * 22, cy + 40);
        cairo_line_to(cr, cx + side * 14, cy + 38);
        cairo_line_to(cr, cx + side * 10, cy + 46);
        cairo_line_to(cr, cx + side * -2, cy + 14);
        cairo_close_path(cr);
    }
    // Both tails are in the current path by now, so a single fill paints the pair with one
    // continuous gradient.
    shapes::fillVertical(cr, first ? p["btn-red-top"] : p["btn-blue-top"],
                         first ? p["btn-red-bottom"] : p["btn-blue-bottom"], cy, cy + 46);
    Shadow::cast(cr, [&](cairo_t* c) { shapes::circle(c, cx, cy, 27); }, 2.5, 0, 2, {0, 0, 0, 0.5});
    // Scalloped rim.
    shapes::star(cr, cx, cy, 29, 26, 24);
    shapes::fillVertical(cr, m.light, m.dark, cy - 29, cy + 29);
    shapes::circle(cr, cx, cy, 22);
    shapes::fillVertical(cr, m.mid, m.dark.mix(m.mid, 0.4), cy - 22, cy + 22, true);
    shapes::stroke(cr, m.light.withAlpha(0.9), 1.4);
    shapes::circle(cr, cx, cy, 22);
    shapes::gloss(cr, cy - 22, cy + 22, 0.35);
    // The path survives gloss, as banner() relies on when it strokes afterwards. Here it is
    // dropped so the disc outline cannot leak into the text drawing.
    cairo_new_path(cr);
    TextStyle number;
    number.family = "DejaVu Serif";
    number.size = 30;
    number.top = p["white"];
    number.bottom = m.light;
    number.outline = m.dark;
    number.outlineWidth = 1.8;
    number.shadowBlur = 1.5;
    TextSetter::centred(cr, digit, number, cx, cy - 1);
    // The word on a small banner across the bottom.
    auto band = [&](cairo_t* c) { shapes::roundedRect(c, cx - 26, cy + 18, 52, 15, 4); };
    Shadow::cast(cr, band, 1.5, 0, 1.2, {0, 0, 0, 0.5});
    band(cr);
    shapes::fillVertical(cr, p["navy-light"], p["navy-deep"], cy + 18, cy + 33, true);
    shapes::stroke(cr, m.mid, 1);
    TextStyle label;
    label.size = 11;
    label.top = p["white"];
    label.bottom = m.light;
    TextSetter::centred(cr, word, label, cx, cy + 25.5, 48);
}

void banner(cairo_t* cr, const Palette& p, const std::string& words, const std::string& colour) {
    const double w = 240, h = 72;
    auto ribbon = [&](cairo_t* c) {
        cairo_move_to(c, 14, 16);
        cairo_curve_to(c, 80, 8, 160, 8, w - 14, 16);
        cairo_line_to(c, w - 4, 36);
        cairo_line_to(c, w - 14, 56);
        cairo_curve_to(c, 160, 48, 80, 48, 14, 56);
        cairo_line_to(c, 4, 36);
        cairo_close_path(c);
    };
    Shadow::cast(cr, ribbon, 3, 0, 3, {0, 0, 0, 0.55});
    ribbon(cr);
    // The top edge bows up from y = 16 at the ends to y = 10 in the middle, so the gradient starts
    // at 10 and ends at 56, the lowest corners. The path is kept for the gloss and the gold
    // stroke.
    shapes::fillVertical(cr, p["btn-" + colour + "-top"], p["btn-" + colour + "-bottom"], 10, 56,
                         true);
    shapes::gloss(cr, 10, 56, 0.25);
    shapes::stroke(cr, p["gold"], 2.2);
    // Sparkles at the ends make the moment feel like a win.
    for (double x : {20.0, w - 20}) {
        shapes::star(cr, x, 36, 7, 1.8, 4);
        shapes::setSource(cr, p["gold-light"]);
        cairo_fill(cr);
    }
    TextStyle style;
    style.size = 30;
    style.top = p["gold-light"];
    style.bottom = p["gold"];
    style.outline = p["btn-" + colour + "-edge"];
    style.outlineWidth = 2.2;
    style.shadowBlur = 2;
    TextSetter::centred(cr, words, style, w / 2, h / 2 - 3, w - 60);
}

}  // namespace

void Badges::add(const Recipes& recipes, std::vector<Picture>& out) {
    const Palette& p = recipes.palette();
    const auto& texts = recipes.doc("texts");
    for (const auto& place : field(texts, "places")) {
        const Metal metal = metalNamed(p, text(place, "metal"));
        const std::string digit = text(place, "digit"), word = text(place, "word");
        // The comparison is with the text "1", so exactly that digit earns the red ribbon and
        // other digits get blue.
        const bool first = digit == "1";
        // The ribbon tails end at y = 34 + 46 = 80, which leaves 4 units spare in the height of
        // 84.
        out.push_back({text(place, "name"), 80, 84,
                       [=, &p](cairo_t* cr) { medal(cr, p, metal, digit, word, first); }});
    }
    for (const auto& a : field(texts, "announcements")) {
        const std::string words = text(a, "text"), colour = text(a, "colour");
        out.push_back(
            {text(a, "name"), 240, 72, [=, &p](cairo_t* cr) { banner(cr, p, words, colour); }});
    }
}

}  // namespace assets
