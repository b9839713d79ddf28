/*
 * Queues the table's decorative pictures, each as a file name, a size and a drawing callback. The
 * local helpers paint with cairo in the picture's own points and share nothing but the palette,
 * which the callbacks hold by reference, so it has to live until the pictures are drawn. Most
 * shapes are built twice, once for the blurred shadow and once for the fill, and the order of
 * fills and strokes decides what stays visible.
 */
#include "draw/Chrome.h"

#include <cmath>

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"

namespace assets {

namespace {

void logo(cairo_t* cr, const Palette& p, const std::string& title, const std::string& subtitle) {
    // A fan of four cards behind the title, one per suit.
    const shapes::Suit suits[] = {shapes::Suit::Spades, shapes::Suit::Hearts, shapes::Suit::Clubs,
                                  shapes::Suit::Diamonds};
    // The factor (i - 1.5) spreads the cards evenly about the vertical, at -0.42, -0.14, 0.14 and
    // 0.42 radians.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 110, 78);
        cairo_rotate(cr, (i - 1.5) * 0.28);
        // The card lies wholly above the origin, from y -70 to -24, so the rotation swings it
        // round a pivot below its lower edge and the four cards open like a held hand.
        auto card = [](cairo_t* c) { shapes::roundedRect(c, -17, -70, 34, 46, 4); };
        Shadow::cast(cr, card, 2, 0, 1.5, {0, 0, 0, 0.45});
        card(cr);
        shapes::fillVertical(cr, p["cream"], p["cream-shadow"], -70, -24, true);
        shapes::stroke(cr, p["card-edge"], 0.6);
        shapes::suit(cr, suits[i], -8, -60, 11);
        // The suits array alternates black and red, so an odd index means red; reordering the
        // array breaks this test.
        shapes::setSource(cr, i % 2 ? p["suit-red"] : p["suit-black"]);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    TextStyle big;
    big.size = 40;
    big.top = p["gold-light"];
    big.bottom = p["gold-dark"];
    big.outline = p["gold-deep"];
    big.outlineWidth = 2.4;
    big.shadowBlur = 3;
    big.shadowOffset = 2;
    big.shadow = {0, 0, 0, 0.6};
    TextSetter::centred(cr, title, big, 110, 70, 210);
    // The ribbon under the title carries the English name.
    auto ribbon = [](cairo_t* c) {
        // Both long edges sag by the same amount: the top one runs from 90 at the ends to 94.5 in
        // the middle, the bottom one from 112 to 116.5.
        cairo_move_to(c, 34, 90);
        cairo_curve_to(c, 80, 96, 140, 96, 186, 90);
        cairo_line_to(c, 182, 112);
        cairo_curve_to(c, 140, 118, 80, 118, 38, 112);
        cairo_close_path(c);
    };
    Shadow::cast(cr, ribbon, 2, 0, 1.5, {0, 0, 0, 0.5});
    ribbon(cr);
    shapes::fillVertical(cr, p["btn-red-top"], p["btn-red-bottom"], 90, 116, true);
    shapes::stroke(cr, p["gold"], 1.2);
    TextStyle small;
    small.size = 13;
    small.top = p["white"];
    small.bottom = p["cream-shadow"];
    small.outline = p["btn-red-edge"];
    small.outlineWidth = 1;
    TextSetter::centred(cr, subtitle, small, 110, 102.5, 140);
}

// Paints a white bar that is soft on all four sides by multiplying two gradients. The first gives
// colour and sideways alpha, the second is used as a mask, where its alpha alone counts. At x 6, y
// 6.4 the alphas are 0.375 and 0.5, which gives about 0.19.
void lightBar(cairo_t* cr) {
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 24, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(across, 1, 1, 1, 1, 0);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, 64);
    cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
    cairo_set_source(cr, across);
    cairo_mask(cr, along);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
}

// The badge beside the hand while it holds a strong combination: a gold
// burst round a red gem, shaped and opaque so it reads as a marker.
void strongHand(cairo_t* cr, const Palette& p) {
    // Drawn on a 40-unit grid into a 20-point picture: it pulses from its own size.
    cairo_scale(cr, 0.5, 0.5);
    auto burst = [](cairo_t* c) { shapes::star(c, 20, 20, 18, 12, 10); };
    Shadow::cast(cr, burst, 1.5, 0, 1.2, {0, 0, 0, 0.45});
    burst(cr);
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], 2, 38, true);
    shapes::stroke(cr, p["gold-deep"], 1.2);
    shapes::circle(cr, 20, 20, 8);
    shapes::fillVertical(cr, p["suit-red"].shade(0.25), p["suit-red"].shade(-0.3), 12, 28, true);
    // The last argument keeps the gem's circle as the current path, since gloss is given no shape
    // of its own; the new path afterwards drops it.
    shapes::stroke(cr, p["gold-deep"], 1.0, true);
    shapes::gloss(cr, 12, 20, 0.5);
    cairo_new_path(cr);
}

// Sixteen wedges stand 22.5 degrees apart and are about 13.8 degrees wide, leaving gaps of about
// 8.7. They reach radius 64, but the gradient is already clear at 62, so no ray ends in a hard
// edge.
void rays(cairo_t* cr, const Palette& p) {
    const double c = 64;
    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 6, c, c, 62);
    const Colour g = p["gold-light"];
    cairo_pattern_add_color_stop_rgba(fade, 0, g.r, g.g, g.b, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, g.r, g.g, g.b, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1, g.r, g.g, g.b, 0);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8, half = M_PI / 26;
        cairo_move_to(cr, c, c);
        // With a current point set, cairo_arc first draws a line to the arc's start, which makes
        // the wedge's first side; closing the path makes the second.
        cairo_arc(cr, c, c, 64, a - half, a + half);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    shapes::fillRadial(cr, {1, 1, 1, 0.9}, {1, 1, 1, 0}, c, c, 30);
    cairo_rectangle(cr, 0, 0, 128, 128);
    shapes::fillRadial(cr, g.withAlpha(0.7), g.withAlpha(0), c, c, 34);
    cairo_pattern_destroy(fade);
}

// The tip is at y 86 in a picture 92 high, which leaves room below for the outline and the dropped
// shadow.
void arrow(cairo_t* cr, const Palette& p) {
    auto path = [](cairo_t* c) {
        cairo_move_to(c, 40, 86);
        cairo_line_to(c, 6, 46);
        cairo_line_to(c, 26, 46);
        cairo_line_to(c, 26, 6);
        cairo_curve_to(c, 26, 3, 28, 2, 30, 2);
        cairo_line_to(c, 50, 2);
        cairo_curve_to(c, 52, 2, 54, 3, 54, 6);
        cairo_line_to(c, 54, 46);
        cairo_line_to(c, 74, 46);
        cairo_close_path(c);
    };
    Shadow::cast(cr, path, 3, 0, 3, {0, 0, 0, 0.5});
    path(cr);
    // The outline goes on before the fill. The fill then covers the inner half of the 5-point
    // line, so about 2.5 points show outside the shape.
    shapes::stroke(cr, p["gold-deep"], 5, true);
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], 2, 86, true);
    shapes::gloss(cr, 2, 60, 0.45);
    cairo_new_path(cr);
}

// Draws a panel for a picture of w by h points, so both must match the size it is queued with. The
// body leaves 3 points above and 5 below, because the shadow falls downwards. A dark panel is one
// translucent layer with a faint edge; a light one stacks a gold plate, an inner panel and a thin
// inner line.
void panel(cairo_t* cr, const Palette& p, double w, double h, bool dark) {
    auto body = [&](cairo_t* c) { shapes::roundedRect(c, 4, 3, w - 8, h - 8, 14); };
    Shadow::cast(cr, body, 3.5, 0, 2.5, {0, 0, 0, 0.55});
    body(cr);
    if (dark) {
        shapes::setSource(cr, p["navy-deep"].withAlpha(0.78));
        cairo_fill_preserve(cr);
        shapes::stroke(cr, p["white"].withAlpha(0.18), 1.2);
        return;
    }
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], 3, h - 5);
    // The inner panel is inset 3 points from the gold plate on each side, which leaves the gold
    // showing as a rim. The radius drops by the same 3, from 14 to 11, so the rim keeps its width
    // round the corners.
    shapes::roundedRect(cr, 7, 6, w - 14, h - 14, 11);
    shapes::fillVertical(cr, p["panel-top"], p["panel-bottom"], 6, h - 8, true);
    shapes::gloss(cr, 6, 40, 0.12);
    cairo_new_path(cr);
    shapes::roundedRect(cr, 9.5, 8.5, w - 19, h - 19, 9);
    shapes::stroke(cr, p["gold"].withAlpha(0.35), 0.8);
}

// Fades what is drawn to nothing over the outer `fade` points of a square
// picture: a glow cut off at the picture's edge shows as a faint box once
// the picture is stretched as nine slices.
void fadeEdges(cairo_t* cr, double size, double fade) {
    struct Ramp {
        double x0, y0, x1, y1;
    };
    // One ramp per side, running from the picture's edge inwards. Beyond its end a cairo gradient
    // repeats its last stop, so the rest of the picture is multiplied by one and stays as it was.
    const Ramp ramps[] = {
        {0, 0, fade, 0}, {size, 0, size - fade, 0}, {0, 0, 0, fade}, {0, size, 0, size - fade}};
    cairo_save(cr);
    // This operator keeps what is already on the surface, scaled by the alpha painted over it. It
    // affects everything drawn so far, so anything that must stay sharp is drawn after this
    // function. The restore at the end brings back normal painting.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    for (const Ramp& r : ramps) {
        cairo_pattern_t* ramp = cairo_pattern_create_linear(r.x0, r.y0, r.x1, r.y1);
        // Nothing at all in the outermost pixel, at either scale.
        cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 0);
        // With a fade of 2 points, the first 0.8 are empty, 1.4 points in is half strength, and
        // from 2 points on nothing changes.
        cairo_pattern_add_color_stop_rgba(ramp, 0.4, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, 1);
        cairo_set_source(cr, ramp);
        cairo_paint(cr);
        cairo_pattern_destroy(ramp);
    }
    cairo_restore(cr);
}

// A square gold frame with a soft glow, `inset` from the 48-point picture's edge.
void glowingFrame(cairo_t* cr, double inset, double radius, double glow, const Colour& line,
                  double width, const Colour& halo) {
    const double side = 48 - 2 * inset;
    // The callback strokes the outline itself, so the halo takes the shape of a 3-point ring and
    // not of a filled square. With no offset it spreads evenly to both sides of the line.
    Shadow::cast(
        cr,
        [&](cairo_t* c) {
            shapes::roundedRect(c, inset, inset, side, side, radius);
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
        },
        glow, 0, 0, halo);
    // Fading comes before the crisp line is drawn, so it thins the halo alone.
    fadeEdges(cr, 48, inset / 2);
    shapes::roundedRect(cr, inset, inset, side, side, radius);
    shapes::stroke(cr, line, width);
}

void moneyBox(cairo_t* cr, const Palette& p) {
    // The radius is half the height of 22, which makes the ends full half circles. The 1-point
    // margin holds the outer half of the stroke.
    shapes::roundedRect(cr, 1, 1, 46, 22, 11);
    shapes::setSource(cr, p["navy-deep"].withAlpha(0.72));
    cairo_fill_preserve(cr);
    shapes::stroke(cr, p["gold"].withAlpha(0.6), 1);
}

// Any kind other than spark or star falls through to the petal; there is no error for an unknown
// name.
void particle(cairo_t* cr, const Palette& p, const std::string& kind) {
    if (kind == "spark") {
        shapes::fillRadial(cr, {1, 1, 1, 1}, {1, 1, 1, 0}, 16, 16, 16);
        return;
    }
    if (kind == "star") {
        // A white shadow without offset acts as a glow round the star.
        Shadow::cast(cr, [](cairo_t* c) { shapes::star(c, 16, 16, 13, 3.5, 4); }, 2.5, 0, 0,
                     {1, 1, 1, 0.8});
        shapes::star(cr, 16, 16, 13, 3.5, 4);
        shapes::setSource(cr, p["white"]);
        cairo_fill(cr);
        return;
    }
    // A petal: a pointed ellipse in blossom pink with a pale vein.
    cairo_move_to(cr, 16, 2);
    cairo_curve_to(cr, 28, 8, 28, 24, 16, 30);
    cairo_curve_to(cr, 4, 24, 4, 8, 16, 2);
    cairo_close_path(cr);
    shapes::fillVertical(cr, p["petal-light"], p["petal"], 2, 30);
    cairo_move_to(cr, 16, 6);
    cairo_curve_to(cr, 18, 14, 18, 20, 16, 27);
    shapes::stroke(cr, p["white"].withAlpha(0.6), 0.8);
}

}  // namespace

void Chrome::add(const Recipes& recipes, std::vector<Picture>& out) {
    const Palette& p = recipes.palette();
    const auto& logoText = field(recipes.doc("texts"), "logo");
    const std::string title = text(logoText, "title"), subtitle = text(logoText, "subtitle");
    // The two strings are copied into the callback because they are locals of this function.
    out.push_back(
        {"logo-splash.png", 220, 124, [=, &p](cairo_t* cr) { logo(cr, p, title, subtitle); }});
    out.push_back({"light.png", 24, 64, lightBar});
    out.push_back({"strong-hand.png", 20, 20, [&p](cairo_t* cr) { strongHand(cr, p); }});
    out.push_back({"rounding-effect.png", 128, 128, [&p](cairo_t* cr) { rays(cr, p); }});
    out.push_back({"indicator-arrow.png", 80, 92, [&p](cairo_t* cr) { arrow(cr, p); }});
    out.push_back({"panel-dialog.png", 96, 96, [&p](cairo_t* cr) { panel(cr, p, 96, 96, false); }});
    out.push_back({"panel-dark.png", 64, 64, [&p](cairo_t* cr) { panel(cr, p, 64, 64, true); }});
    out.push_back({"avatar-border.png", 48, 48, [&p](cairo_t* cr) {
                       glowingFrame(cr, 4, 10, 2.5, p["gold"], 2.2, p["gold-light"]);
                   }});
    out.push_back({"money-box.png", 48, 24, [&p](cairo_t* cr) { moneyBox(cr, p); }});
    out.push_back({"row-highlight.png", 48, 24, [&p](cairo_t* cr) {
                       shapes::roundedRect(cr, 1, 1, 46, 22, 6);
                       shapes::fillVertical(cr, p["gold"].withAlpha(0.55),
                                            p["gold-dark"].withAlpha(0.45), 1, 23);
                   }});
    out.push_back({"selected-level.png", 48, 48, [&p](cairo_t* cr) {
                       glowingFrame(cr, 5, 9, 3, p["gold-light"], 2.5, p["gold-light"]);
                   }});
    // Capturing the bare pointer is fine here, as string literals live as long as the program.
    for (const char* kind : {"spark", "star", "petal"}) {
        out.push_back({std::string("particle-") + kind + ".png", 32, 32,
                       [&p, kind](cairo_t* cr) { particle(cr, p, kind); }});
    }
}

}  // namespace assets
