/*
 * Draws round player portraits from a few colours and two style names per person. Avatars::add
 * turns recipe entries into Picture objects whose callbacks call portrait later, when the picture
 * is rendered. portrait works from back to front, from the gold ring and backdrop to hair, face
 * and accessory, so the order of its calls decides what covers what. The helpers share one
 * 64-point layout with the head at a fixed place, and each paints and clears its own path before
 * the next begins, apart from ellipse and headPath, which just add outlines.
 */
#include "draw/Avatars.h"

#include <cmath>
#include <stdexcept>

#include "core/Shadow.h"
#include "core/Shapes.h"

namespace assets {

namespace {

// kCx is also used as the vertical centre of the round frame, which works because the picture is
// square. The head sits a little higher, at kHeadY.
constexpr double kSize = 64, kCx = 32, kHeadY = 30, kHeadRx = 13.5, kHeadRy = 15.5;

struct Person {
    Colour skin, hair, shirt, backdrop;
    std::string style, extra;
};

// Scales a unit circle. The restore comes before any painting, so a later stroke keeps an even
// width instead of being stretched with the ellipse.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    shapes::circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void headPath(cairo_t* cr) {
    ellipse(cr, kCx, kHeadY, kHeadRx, kHeadRy);
}

// Fills and outlines the current path, then clears it. The gradient runs over a fixed range from 6
// to 46 rather than the shape's own height, so hair behind the head, hair in front and a beard
// have matching tones where they meet.
void fillHair(cairo_t* cr, const Colour& hair) {
    shapes::fillVertical(cr, hair.shade(0.18), hair.shade(-0.2), 6, 46, true);
    shapes::stroke(cr, hair.shade(-0.4), 0.6);
}

// Hair that sits behind the head (long hair) is drawn before the face.
void hairBack(cairo_t* cr, const Person& p) {
    if (p.style != "long")
        return;
    cairo_move_to(cr, kCx - 16, 24);
    cairo_curve_to(cr, kCx - 20, 40, kCx - 19, 52, kCx - 13, 58);
    cairo_line_to(cr, kCx + 13, 58);
    cairo_curve_to(cr, kCx + 19, 52, kCx + 20, 40, kCx + 16, 24);
    cairo_curve_to(cr, kCx + 12, 8, kCx - 12, 8, kCx - 16, 24);
    cairo_close_path(cr);
    fillHair(cr, p.hair);
}

// Each style leaves a closed outline on the path for the shared fillHair at the end. The cap
// paints its own layers and returns early. An unknown style throws.
void hairFront(cairo_t* cr, const Person& p) {
    // The crown of the head, at 30 - 15.5 = 14.5; styles whose curves start from it follow the
    // head if its size changes.
    const double top = kHeadY - kHeadRy;
    if (p.style == "side-part") {
        cairo_move_to(cr, kCx - 14, kHeadY - 1);
        cairo_curve_to(cr, kCx - 17, top - 2, kCx + 14, top - 6, kCx + 14.5, kHeadY - 2);
        cairo_curve_to(cr, kCx + 10, kHeadY - 9, kCx - 2, kHeadY - 12, kCx - 5, top + 5);
        cairo_curve_to(cr, kCx - 8, kHeadY - 8, kCx - 12, kHeadY - 6, kCx - 14, kHeadY - 1);
        cairo_close_path(cr);
    } else if (p.style == "spiky") {
        cairo_move_to(cr, kCx - 14, kHeadY - 2);
        // Spike tips as offsets from the head's centre, listed from left to right. The order
        // matters, as the outline is drawn straight through them.
        const double tips[][2] = {{-15, -12}, {-9, -19}, {-3, -21}, {3, -22}, {9, -19}, {15, -13}};
        for (int i = 0; i < 6; ++i) {
            cairo_line_to(cr, kCx + tips[i][0], kHeadY + tips[i][1]);
            // The dip after each tip lies 3 points to its right, at alternating heights. The first
            // tip is at (17, 18) with its dip at (20, 19); the second dip is at y = 20.
            cairo_line_to(cr, kCx + tips[i][0] + 3, kHeadY - 11 + (i % 2));
        }
        cairo_line_to(cr, kCx + 14, kHeadY - 2);
        // Returns along the hairline in a curve above the brows, which leaves the face uncovered.
        cairo_curve_to(cr, kCx + 8, kHeadY - 9, kCx - 8, kHeadY - 9, kCx - 14, kHeadY - 2);
        cairo_close_path(cr);
    } else if (p.style == "buzz") {
        cairo_move_to(cr, kCx - 13.5, kHeadY - 3);
        cairo_curve_to(cr, kCx - 13, top - 1.5, kCx + 13, top - 1.5, kCx + 13.5, kHeadY - 3);
        cairo_curve_to(cr, kCx + 8, kHeadY - 9, kCx - 8, kHeadY - 9, kCx - 13.5, kHeadY - 3);
        cairo_close_path(cr);
    } else if (p.style == "swoop") {
        cairo_move_to(cr, kCx - 14, kHeadY);
        cairo_curve_to(cr, kCx - 18, top - 4, kCx + 8, top - 9, kCx + 17, top + 2);
        cairo_curve_to(cr, kCx + 12, top + 1, kCx + 14, kHeadY - 6, kCx + 14, kHeadY - 2);
        cairo_curve_to(cr, kCx + 4, kHeadY - 6, kCx - 6, kHeadY - 4, kCx - 14, kHeadY);
        cairo_close_path(cr);
    } else if (p.style == "long") {
        cairo_move_to(cr, kCx - 14.5, kHeadY + 4);
        cairo_curve_to(cr, kCx - 17, top - 3, kCx + 17, top - 3, kCx + 14.5, kHeadY + 4);
        cairo_curve_to(cr, kCx + 12, kHeadY - 4, kCx + 6, kHeadY - 9, kCx + 1, kHeadY - 11);
        cairo_curve_to(cr, kCx - 4, kHeadY - 6, kCx - 12, kHeadY - 5, kCx - 14.5, kHeadY + 4);
        cairo_close_path(cr);
    } else if (p.style == "cap") {
        cairo_move_to(cr, kCx - 14, kHeadY - 1);
        cairo_curve_to(cr, kCx - 15, kHeadY - 6, kCx + 15, kHeadY - 6, kCx + 14, kHeadY - 1);
        cairo_close_path(cr);
        // Painted at once, because the strip of hair has to lie under the cap and the cap needs
        // the shirt's colours.
        fillHair(cr, p.hair);
        // A baseball cap in the shirt's colour, peak to the side.
        cairo_move_to(cr, kCx - 15, kHeadY - 5);
        cairo_curve_to(cr, kCx - 15, top - 5, kCx + 15, top - 5, kCx + 15, kHeadY - 5);
        cairo_close_path(cr);
        shapes::fillVertical(cr, p.shirt.shade(0.2), p.shirt.shade(-0.15), top - 5, kHeadY - 5,
                             true);
        shapes::stroke(cr, p.shirt.shade(-0.45), 0.7);
        // The peak is centred 12 points to the right of the middle and comes after the dome, so it
        // overlaps the dome's lower edge.
        ellipse(cr, kCx + 12, kHeadY - 5.5, 9, 2.6);
        shapes::fillVertical(cr, p.shirt.shade(-0.1), p.shirt.shade(-0.4), kHeadY - 8, kHeadY - 3,
                             true);
        shapes::stroke(cr, p.shirt.shade(-0.5), 0.6);
        shapes::circle(cr, kCx, top - 3.3, 1.4);
        shapes::setSource(cr, p.shirt.shade(0.5));
        cairo_fill(cr);
        // The cap is finished and its path used up, so the shared hair fill below is skipped.
        return;
    } else {
        throw std::runtime_error("no avatar hair style '" + p.style + "'");
    }
    fillHair(cr, p.hair);
}

void facePart(cairo_t* cr, const Person& p, const Palette& pal) {
    const Colour line = p.hair.shade(-0.2);
    // Multiplying the x offsets by -1 and 1 mirrors the features: the eyes land at 32 - 5.2 = 26.8
    // and 32 + 5.2 = 37.2.
    for (int side : {-1, 1}) {
        ellipse(cr, kCx + side * 5.2, kHeadY + 2, 1.7, 2.2);
        shapes::setSource(cr, pal["ink"]);
        cairo_fill(cr);
        // The highlight's shift of -0.6 is not multiplied by `side`, so both eyes catch the light
        // from the same direction.
        shapes::circle(cr, kCx + side * 5.2 - 0.6, kHeadY + 1.2, 0.6);
        shapes::setSource(cr, pal["white"]);
        cairo_fill(cr);
        cairo_move_to(cr, kCx + side * 3, kHeadY - 3);
        cairo_curve_to(cr, kCx + side * 4.5, kHeadY - 4.3, kCx + side * 6.5, kHeadY - 4.3,
                       kCx + side * 8, kHeadY - 3);
        shapes::stroke(cr, line, 1.2);
        ellipse(cr, kCx + side * 8.5, kHeadY + 7, 2.6, 1.6);
        shapes::setSource(cr, pal["cheek"].withAlpha(0.45));
        cairo_fill(cr);
    }
    cairo_move_to(cr, kCx - 0.8, kHeadY + 4.5);
    cairo_line_to(cr, kCx + 0.8, kHeadY + 5.5);
    shapes::stroke(cr, p.skin.shade(-0.3), 0.9);
    cairo_move_to(cr, kCx - 4.5, kHeadY + 8.5);
    cairo_curve_to(cr, kCx - 2, kHeadY + 11.5, kCx + 2, kHeadY + 11.5, kCx + 4.5, kHeadY + 8.5);
    shapes::stroke(cr, pal["lip"], 1.3);
}

// Drawn last inside the frame, so it lies over both face and hair. "none" is a valid value; an
// unknown name throws.
void accessory(cairo_t* cr, const Person& p, const Palette& pal) {
    if (p.extra == "none")
        return;
    if (p.extra == "glasses") {
        // Each lens is 8.6 wide around an eye, so the inner edges lie 5.2 - 4.3 = 0.9 from the
        // middle, just where the bridge below starts and ends. Moving the eyes or resizing the
        // lenses means changing the bridge too.
        for (int side : {-1, 1})
            shapes::roundedRect(cr, kCx + side * 5.2 - 4.3, kHeadY - 1.2, 8.6, 6.4, 2.2);
        cairo_move_to(cr, kCx - 0.9, kHeadY + 1);
        cairo_line_to(cr, kCx + 0.9, kHeadY + 1);
        // Lenses and bridge form one path: a faint white fill tints the glass, and the kept path
        // is then stroked as the frame.
        shapes::setSource(cr, pal["white"].withAlpha(0.2));
        cairo_fill_preserve(cr);
        shapes::stroke(cr, pal["glasses"], 1.3);
    } else if (p.extra == "beard") {
        cairo_move_to(cr, kCx - 12, kHeadY + 3);
        cairo_curve_to(cr, kCx - 11, kHeadY + 17, kCx + 11, kHeadY + 17, kCx + 12, kHeadY + 3);
        cairo_curve_to(cr, kCx + 8, kHeadY + 11, kCx + 4, kHeadY + 7, kCx, kHeadY + 7.5);
        cairo_curve_to(cr, kCx - 4, kHeadY + 7, kCx - 8, kHeadY + 11, kCx - 12, kHeadY + 3);
        cairo_close_path(cr);
        fillHair(cr, p.hair);
        // The beard has just covered the mouth from facePart, so a slightly narrower one is drawn
        // on top of it.
        cairo_move_to(cr, kCx - 3.5, kHeadY + 10);
        cairo_curve_to(cr, kCx - 1.5, kHeadY + 11.5, kCx + 1.5, kHeadY + 11.5, kCx + 3.5,
                       kHeadY + 10);
        shapes::stroke(cr, pal["lip"], 1.2);
    } else if (p.extra == "headphones") {
        cairo_new_sub_path(cr);
        // With y growing downwards, angles between pi and 2 pi lie above the centre, so the band
        // passes over the head and stops 9 degrees above the horizontal at each end.
        cairo_arc(cr, kCx, kHeadY, 16.5, M_PI * 1.05, M_PI * 1.95);
        shapes::stroke(cr, pal["ink"], 2.6);
        // The ear cups come after the band and hide its ends. Both go into one path and share a
        // single gradient.
        for (int side : {-1, 1})
            shapes::roundedRect(cr, kCx + side * 15 - 3.5, kHeadY - 2, 7, 11, 3);
        shapes::fillVertical(cr, pal["headphones"], pal["btn-red-edge"], kHeadY - 2, kHeadY + 9,
                             true);
        shapes::stroke(cr, pal["ink"], 0.8);
    } else if (p.extra == "bow") {
        const double x = kCx + 10, y = kHeadY - 12;
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x, y);
            // Each loop leaves the knot at (x, y) and returns to it; `side` mirrors the second
            // one. The small circle drawn last covers the point where they meet.
            cairo_curve_to(cr, x + side * 4, y - 6, x + side * 8, y - 3, x + side * 7, y + 1);
            cairo_curve_to(cr, x + side * 6, y + 4, x + side * 3, y + 3, x, y);
            cairo_close_path(cr);
        }
        shapes::fillVertical(cr, pal["petal-light"], pal["suit-red"], y - 5, y + 4, true);
        shapes::stroke(cr, pal["btn-red-edge"], 0.6);
        shapes::circle(cr, x, y, 1.8);
        shapes::setSource(cr, pal["suit-red"]);
        cairo_fill(cr);
    } else {
        throw std::runtime_error("no avatar accessory '" + p.extra + "'");
    }
}

void portrait(cairo_t* cr, const Person& p, const Palette& pal) {
    // A function rather than a path, since the shape is needed twice: once in the shadow's mask
    // and once on the picture itself.
    auto disc = [](cairo_t* c) { shapes::circle(c, kCx, kCx, 29.5); };
    Shadow::cast(cr, disc, 2, 0, 1.5, {0, 0, 0, 0.5});
    disc(cr);
    shapes::fillVertical(cr, pal["gold-light"], pal["gold-dark"], 2, 62);
    // From here to the matching restore, drawing is clipped to a circle of radius 27, which leaves
    // a gold ring 2.5 points wide. The circle ends at y = 59, so shoulders that run down to 66 are
    // cut off along the curve.
    cairo_save(cr);
    shapes::circle(cr, kCx, kCx, 27);
    cairo_clip_preserve(cr);
    shapes::fillRadial(cr, p.backdrop.shade(0.45), p.backdrop.shade(-0.15), kCx, 20, 40);
    // Must come before the shoulders, neck and head, which cover the middle of the long hair and
    // leave it showing at the sides.
    hairBack(cr, p);
    // Shoulders and neck.
    cairo_move_to(cr, kCx - 24, 66);
    cairo_curve_to(cr, kCx - 24, 50, kCx - 14, 46, kCx, 46);
    cairo_curve_to(cr, kCx + 14, 46, kCx + 24, 50, kCx + 24, 66);
    cairo_close_path(cr);
    shapes::fillVertical(cr, p.shirt.shade(0.15), p.shirt.shade(-0.25), 46, 64);
    shapes::roundedRect(cr, kCx - 4.5, 38, 9, 10, 3);
    shapes::setSource(cr, p.skin.shade(-0.12));
    cairo_fill(cr);
    // An open V from shoulder to shoulder, stroked in a light tint of the shirt as its collar.
    cairo_move_to(cr, kCx - 6, 46.5);
    cairo_line_to(cr, kCx, 52);
    cairo_line_to(cr, kCx + 6, 46.5);
    shapes::stroke(cr, p.shirt.shade(0.5), 1.4);
    // Ears, then the head over them.
    for (int side : {-1, 1})
        ellipse(cr, kCx + side * 13.5, kHeadY + 2, 2.6, 3.6);
    shapes::setSource(cr, p.skin.shade(-0.06));
    cairo_fill(cr);
    headPath(cr);
    shapes::fillRadial(cr, p.skin.shade(0.12), p.skin.shade(-0.1), kCx - 3, kHeadY - 4, 20, true);
    shapes::stroke(cr, p.skin.shade(-0.3), 0.6);
    facePart(cr, p, pal);
    // Follows the face so that a fringe or cap lies over the forehead.
    hairFront(cr, p);
    accessory(cr, p, pal);
    // Lifts the clip before the rim is stroked; otherwise the outer half of the line, which runs
    // along the clip's edge, would be cut away.
    cairo_restore(cr);
    shapes::circle(cr, kCx, kCx, 27);
    shapes::stroke(cr, pal["gold-deep"].withAlpha(0.6), 0.8);
}

}  // namespace

// Appends one picture per entry to `out` and keeps what is already there. Missing keys and unknown
// colour names throw here, but a wrong hair style or accessory name does so when the picture is
// drawn.
void Avatars::add(const Recipes& recipes, std::vector<Picture>& out) {
    const Palette& pal = recipes.palette();
    for (const auto& entry : field(recipes.doc("people"), "avatars")) {
        const Person person{pal[text(entry, "skin")],  pal[text(entry, "hair")],
                            pal[text(entry, "shirt")], pal[text(entry, "backdrop")],
                            text(entry, "style"),      text(entry, "extra")};
        // The callback holds its own copy of `person` but refers to the palette inside `recipes`,
        // so `recipes` must outlive the pictures and stay where it is in memory.
        out.push_back({text(entry, "name"), kSize, kSize,
                       [=, &pal](cairo_t* cr) { portrait(cr, person, pal); }});
    }
}

}  // namespace assets
