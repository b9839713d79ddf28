/*
 * Queues one card back per entry of "backs" in the "cards" recipe, followed by two overlays of the
 * same frame size, the selection glow and the focus ring. drawBack() paints the blank card, clips
 * to an inset panel, lets the pattern named in the style fill it, then removes the clip and adds
 * border and sheen. The pattern painters lean on that clip: they draw past the panel's edges and
 * do no trimming of their own. The closures copy frame and style but refer to the palette, which
 * must outlive them.
 */
#include "draw/CardBacks.h"

#include <cmath>

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "draw/CardFrame.h"

namespace assets {

namespace {

struct BackStyle {
    std::string pattern;
    Colour base, deep, accent;
};

void lattice(cairo_t* cr, double x, double y, double w, double h, const BackStyle& s) {
    cairo_set_line_width(cr, 0.8);
    shapes::setSource(cr, s.accent.withAlpha(0.55));
    // Each line shifts sideways by h on its way across the panel, so the sweep starts at -h;
    // starting at 0 would leave bare triangles at the left.
    for (double d = -h; d < w + h; d += 6) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + h, y + h);
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    cairo_stroke(cr);
    for (double j = 0; j <= h; j += 6) {
        // Shifts every second row by half a step: the row at j = 0 starts at 0, j = 6 at 3, and j
        // = 12 at 0 again.
        for (double i = std::fmod(j / 6, 2) * 3; i <= w; i += 6) {
            shapes::circle(cr, x + i, y + j, 0.8);
        }
    }
    shapes::setSource(cr, s.accent.withAlpha(0.8));
    cairo_fill(cr);
}

void rings(cairo_t* cr, double cx, double cy, double w, double h, const BackStyle& s) {
    for (int i = 0; i < 14; ++i) {
        const double r = 2 + i * 3.2;
        // Width is scaled by w / h, so the rings keep the panel's proportions. The half height r
        // grows from 2 to 43.6, and odd rings are fainter.
        shapes::roundedRect(cr, cx - r * w / h, cy - r, 2 * r * w / h, 2 * r, r * 0.6);
        shapes::stroke(cr, s.accent.withAlpha(i % 2 ? 0.25 : 0.55), 0.7);
    }
    for (int k = 0; k < 24; ++k) {
        // Steps of 15 degrees give 24 spokes, gathered in one path so that a single faint stroke
        // draws them and their shared centre does not build up opacity.
        const double a = k * M_PI / 12;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 60, cy + std::sin(a) * 60);
    }
    shapes::stroke(cr, s.accent.withAlpha(0.12), 0.5);
}

void medallion(cairo_t* cr, double x, double y, double w, double h, const BackStyle& s) {
    for (double j = y + 3; j < y + h; j += 5) {
        // Staggers the dots: (j - y) / 5 goes 0.6, 1.6, 2.6, so the extra offset alternates
        // between 1.5 and 4, half a step apart.
        for (double i = x + 3 + std::fmod((j - y) / 5, 2) * 2.5; i < x + w; i += 5)
            shapes::circle(cr, i, j, 0.7);
    }
    shapes::setSource(cr, s.accent.withAlpha(0.3));
    cairo_fill(cr);
    const double cx = x + w / 2, cy = y + h / 2;
    shapes::circle(cr, cx, cy, 15);
    // The gradient's centre sits 4 above the disc's, so the light seems to come from above. The
    // path is kept for the rim stroke.
    shapes::fillRadial(cr, s.base.shade(0.25), s.deep, cx, cy - 4, 17, true);
    shapes::stroke(cr, s.accent, 1.4);
    shapes::circle(cr, cx, cy, 12.2);
    shapes::stroke(cr, s.accent.withAlpha(0.6), 0.6);
    shapes::star(cr, cx, cy, 10, 4.2, 8, 0);
    shapes::fillVertical(cr, s.accent.shade(0.4), s.accent.shade(-0.25), cy - 10, cy + 10);
}

void rays(cairo_t* cr, double x, double y, double w, double h, const BackStyle& s) {
    const double cx = x + w / 2, cy = y + h / 2;
    // Stepping by 2 draws a 10 degree wedge and skips the next 10, giving 18 rays with equal gaps.
    for (int k = 0; k < 36; k += 2) {
        const double a0 = k * M_PI / 18, a1 = (k + 1) * M_PI / 18;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * 80, cy + std::sin(a0) * 80);
        cairo_line_to(cr, cx + std::cos(a1) * 80, cy + std::sin(a1) * 80);
        cairo_close_path(cr);
    }
    shapes::setSource(cr, s.accent.withAlpha(0.16));
    cairo_fill(cr);
    // An art-deco diamond stack in the middle.
    for (int i = 3; i >= 1; --i) {
        // Works from the outside in, with r = 19.5, 13 and 6.5 and opacity 0.35, 0.55 and 0.75, so
        // the stack brightens towards the middle.
        const double r = 6.5 * i;
        cairo_move_to(cr, cx, cy - r * 1.3);
        cairo_line_to(cr, cx + r * 0.8, cy);
        cairo_line_to(cr, cx, cy + r * 1.3);
        cairo_line_to(cr, cx - r * 0.8, cy);
        cairo_close_path(cr);
        shapes::stroke(cr, s.accent.withAlpha(0.35 + 0.2 * (3 - i)), 1.0);
    }
    shapes::suit(cr, shapes::Suit::Spades, cx, cy, 9);
    shapes::fillVertical(cr, s.accent.shade(0.4), s.accent.shade(-0.3), cy - 5, cy + 5);
}

void drawBack(cairo_t* cr, const CardFrame& f, const BackStyle& s, const Palette& p) {
    f.blank(cr, p["cream"], p["card-edge"]);
    const double inset = 3.2;
    const double x = f.x + inset, y = f.y + inset, w = f.w - 2 * inset, h = f.h - 2 * inset;
    cairo_save(cr);
    shapes::roundedRect(cr, x, y, w, h, f.radius - 2);
    // The fill keeps its path because cairo_clip below needs the same outline.
    shapes::fillRadial(cr, s.base.shade(0.12), s.deep, x + w / 2, y + h * 0.4, h * 0.75, true);
    cairo_clip(cr);
    // A pattern name that matches none of the three falls through to rays.
    if (s.pattern == "lattice")
        lattice(cr, x, y, w, h, s);
    else if (s.pattern == "rings")
        rings(cr, x + w / 2, y + h / 2, w, h, s);
    else if (s.pattern == "medallion")
        medallion(cr, x, y, w, h, s);
    else
        rays(cr, x, y, w, h, s);
    // Lifts the clip, so the border and sheen that follow are drawn without it.
    cairo_restore(cr);
    shapes::roundedRect(cr, x + 1.6, y + 1.6, w - 3.2, h - 3.2, f.radius - 3);
    shapes::stroke(cr, s.accent.withAlpha(0.85), 0.8);
    // A faint sheen across the top makes the back read as lacquered card.
    shapes::roundedRect(cr, x, y, w, h, f.radius - 2);
    shapes::gloss(cr, y, y + h, 0.22);
    cairo_new_path(cr);
}

void drawHilight(cairo_t* cr, const CardFrame& f, const Palette& p) {
    const Colour glow = p["gold"];
    Shadow::cast(
        cr,
        [&](cairo_t* c) {
            shapes::roundedRect(c, f.x - 0.2, f.y - 0.2, f.w + 0.4, f.h + 0.4, f.radius + 0.4);
            cairo_set_line_width(c, 2.2);
            cairo_stroke_preserve(c);
            // Under the even-odd rule the inner rectangle cuts a hole in the outer one, leaving a
            // band about 2.7 wide for the glow instead of a solid card. The outer path was
            // preserved through the stroke for this purpose.
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            shapes::roundedRect(c, f.x + 2.5, f.y + 2.5, f.w - 5, f.h - 5, f.radius - 2);
        },
        1.4, 0, 0, glow.withAlpha(0.9));
    // This tint covers the whole card, so its opacity stays low, 0.32 at the top down to 0.12, and
    // the face beneath remains readable.
    f.path(cr);
    shapes::fillVertical(cr, p["gold-light"].withAlpha(0.32), glow.withAlpha(0.12), f.y, f.y + f.h);
    shapes::roundedRect(cr, f.x + 0.6, f.y + 0.6, f.w - 1.2, f.h - 1.2, f.radius - 0.4);
    shapes::stroke(cr, glow, 1.3);
}

// A bright ring along the card's edge, in a colour the gold selection glow
// never takes, on a dark line so it reads on a white face and on the felt.
// The frame leaves no room outside the card, so it lies just inside.
void drawFocus(cairo_t* cr, const CardFrame& f, const Palette& p) {
    const auto ring = [&](cairo_t* c) {
        shapes::roundedRect(c, f.x + 1.5, f.y + 1.5, f.w - 3, f.h - 3, f.radius - 1);
    };
    // Both strokes follow the same centre line, the wide dark one first. At 3.8 against 2.4, the
    // dark line shows 0.7 on either side of the bright one.
    ring(cr);
    shapes::stroke(cr, p["ink"].withAlpha(0.85), 3.8);
    ring(cr);
    shapes::stroke(cr, p["focus"], 2.4);
}

}  // namespace

void CardBacks::add(const Recipes& recipes, std::vector<Picture>& out) {
    const auto& cards = recipes.doc("cards");
    const CardFrame frame = CardFrame::fromRecipe(cards);
    const Palette& p = recipes.palette();
    int index = 0;
    for (const auto& entry : field(cards, "backs")) {
        const BackStyle style{text(entry, "style"), p[text(entry, "base")], p[text(entry, "deep")],
                              p[text(entry, "accent")]};
        // Numbering follows the order of the recipe, so inserting an entry renames the backs after
        // it.
        out.push_back({"card-back-" + std::to_string(index++) + ".png", frame.frameW, frame.frameH,
                       [=, &p](cairo_t* cr) { drawBack(cr, frame, style, p); }});
    }
    out.push_back({"card-hilight.png", frame.frameW, frame.frameH,
                   [=, &p](cairo_t* cr) { drawHilight(cr, frame, p); }});
    out.push_back({"card-focus.png", frame.frameW, frame.frameH,
                   [=, &p](cairo_t* cr) { drawFocus(cr, frame, p); }});
}

}  // namespace assets
