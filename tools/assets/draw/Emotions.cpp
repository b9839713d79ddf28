/*
 * Draws 48-point emoticons, each put together from a face, eyes, brows, a mouth and a list of
 * extras named in the recipes. Emotions::add copies the names into Parts and queues a callback;
 * drawEmotion later paints the layers from the face upwards, so later parts cover earlier ones.
 * The helpers build cairo paths around shared face constants, then fill and stroke them. Unknown
 * names of eyes, brows, mouths or extras throw when the picture is drawn, not when it is queued,
 * while an unknown face tint just gives plain yellow.
 */
#include "draw/Emotions.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"

namespace assets {

namespace {

// The head spans x 5 to 43 and y 6 to 44, which leaves a margin in the 48-point picture for the
// shadow and for extras outside the face. Most features are placed relative to these values, but a
// few, such as the flag, use fixed coordinates.
constexpr double kCx = 24, kCy = 25, kR = 19;
// The eyes sit at x 17 and 31; brows, blush and tears are placed from the same points.
constexpr double kEyeY = 22, kEyeDx = 7;

// The names choose branches in the drawing functions below. Extras may be empty and are painted in
// list order, so a later one lies on top.
struct Parts {
    std::string face, eyes, brows, mouth;
    std::vector<std::string> extras;
};

// Strokes the current path in the shared dark line colour and uses the path up, so a caller that
// also wants a fill must fill first and preserve the path.
void ink(cairo_t* cr, const Palette& p, double width) {
    shapes::stroke(cr, p["mouth"].shade(-0.35), width);
}

// Red and fury replace both base colours, with fury starting at the dark end of red. Shock keeps
// the yellow and lays a blue fade over it.
void face(cairo_t* cr, const Palette& p, const std::string& tint) {
    Shadow::cast(cr, [](cairo_t* c) { shapes::circle(c, kCx, kCy, kR); }, 1.8, 0, 1.4,
                 {0, 0, 0, 0.45});
    Colour top = p["face-yellow"], bottom = p["face-yellow-dark"];
    if (tint == "red")
        top = p["face-red"], bottom = p["face-red-dark"];
    if (tint == "fury")
        top = p["face-red-dark"], bottom = p["btn-red-edge"];
    shapes::circle(cr, kCx, kCy, kR);
    // The gradient is centred up and to the left, as if lit from there. Its radius of 28.5 just
    // exceeds the roughly 27.6 points to the farthest rim, so the shading runs across the whole
    // head.
    shapes::fillRadial(cr, top.shade(0.25), bottom, kCx - 5, kCy - 7, kR * 1.5, true);
    shapes::stroke(cr, bottom.shade(-0.25), 0.9);
    if (tint == "shock") {
        // The blood drains from the forehead.
        cairo_save(cr);
        // Half a point smaller than the head, so the blue stays clear of most of the outline
        // already drawn.
        shapes::circle(cr, kCx, kCy, kR - 0.5);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, 48, kCy);
        const Colour b = p["face-blue"];
        // The fade ends one point below the rectangle's lower side, where about 5 percent alpha is
        // left, so the cut hardly shows.
        shapes::fillVertical(cr, b.withAlpha(0.95), b.withAlpha(0), kCy - kR, kCy + 1);
        cairo_restore(cr);
    }
    shapes::circle(cr, kCx - 6, kCy - 10, 6);
    shapes::fillRadial(cr, {1, 1, 1, 0.55}, {1, 1, 1, 0}, kCx - 6, kCy - 10, 7);
}

// Calls the given function for the left eye, then the right, with the eye's centre x. Callbacks
// usually just add to the path, so that one fill or stroke afterwards paints both eyes; they tell
// the sides apart by comparing x with kCx.
void eyePair(const std::function<void(double)>& one) {
    for (double dx : {-kEyeDx, kEyeDx})
        one(kCx + dx);
}

// Exactly one branch runs per name, and related names share a branch with small changes in size or
// position. An unknown name throws.
void eyes(cairo_t* cr, const Palette& p, const std::string& kind) {
    const Colour dark = p["mouth"].shade(-0.5);
    if (kind == "dots" || kind == "down") {
        // Lowering the dots by 2.5 points makes the face look down.
        const double y = kind == "down" ? kEyeY + 2.5 : kEyeY;
        eyePair([&](double x) {
            // The scale stretches the circle into an upright oval. Restoring the state keeps the
            // path but drops the scale, so later strokes have an even width.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 1.35);
            shapes::circle(cr, 0, 0, 2.1);
            cairo_restore(cr);
        });
        shapes::setSource(cr, dark);
        cairo_fill(cr);
    } else if (kind == "wide" || kind == "teary" || kind == "glare") {
        eyePair([&](double x) {
            cairo_save(cr);
            cairo_translate(cr, x, kEyeY);
            cairo_scale(cr, 1, 1.25);
            shapes::circle(cr, 0, 0, 4.3);
            cairo_restore(cr);
        });
        // The white is filled with the path preserved because ink needs the same ovals for the
        // outline. Ink then clears them, so the pupils start from an empty path.
        shapes::setSource(cr, p["white"]);
        cairo_fill_preserve(cr);
        ink(cr, p, 0.8);
        // Inside the same white oval, a small pupil reads as startled and a large one as moist;
        // the glare lies between and sits a point lower.
        const double pupil = kind == "wide" ? 1.5 : kind == "teary" ? 3.1 : 2.2;
        eyePair(
            [&](double x) { shapes::circle(cr, x, kEyeY + (kind == "glare" ? 1.5 : 0.5), pupil); });
        shapes::setSource(cr, dark);
        cairo_fill(cr);
        if (kind == "teary") {
            // Two white glints of different size go over each pupil, and a tear-coloured line then
            // follows the lower lid.
            eyePair([&](double x) {
                shapes::circle(cr, x - 1.1, kEyeY - 1.0, 1.1);
                shapes::circle(cr, x + 1, kEyeY + 1.4, 0.55);
            });
            shapes::setSource(cr, p["white"]);
            cairo_fill(cr);
            eyePair([&](double x) {
                cairo_move_to(cr, x - 4, kEyeY + 4.6);
                cairo_curve_to(cr, x - 1, kEyeY + 6, x + 1, kEyeY + 6, x + 4, kEyeY + 4.6);
            });
            shapes::stroke(cr, p["tear"], 1.2);
        }
        if (kind == "glare") {
            // Heavy lids cut the top of the eyes.
            eyePair([&](double x) {
                // The sign mirrors the slant so that both lids drop towards the nose: the left
                // lid's lower edge runs from y 20 at the outer end to 23 at the inner one.
                const double side = x < kCx ? 1 : -1;
                cairo_move_to(cr, x - 5, kEyeY - 5.5 - side * 1.5);
                cairo_line_to(cr, x + 5, kEyeY - 5.5 + side * 1.5);
                cairo_line_to(cr, x + 5, kEyeY - 0.5 + side * 1.5);
                cairo_line_to(cr, x - 5, kEyeY - 0.5 - side * 1.5);
                cairo_close_path(cr);
            });
            // The lids have a fixed blend of two face colours and do not follow the face's tint.
            shapes::setSource(cr, p["face-red-dark"].mix(p["face-yellow-dark"], 0.3));
            cairo_fill(cr);
        }
    } else if (kind == "happy") {
        eyePair([&](double x) {
            // The control points lie above the ends, so the eye arches upwards, from y 23.5 at the
            // ends to about 20.1 at the top.
            cairo_move_to(cr, x - 3.5, kEyeY + 1.5);
            cairo_curve_to(cr, x - 2, kEyeY - 3, x + 2, kEyeY - 3, x + 3.5, kEyeY + 1.5);
        });
        ink(cr, p, 1.8);
    } else if (kind == "closed" || kind == "shut-sad") {
        eyePair([&](double x) {
            if (kind == "closed") {
                cairo_move_to(cr, x - 3.5, kEyeY + 0.5);
                cairo_curve_to(cr, x - 2, kEyeY + 2.5, x + 2, kEyeY + 2.5, x + 3.5, kEyeY + 0.5);
            } else {
                const double side = x < kCx ? -1 : 1;
                cairo_move_to(cr, x - 3.5, kEyeY + side * 1.2);
                cairo_line_to(cr, x + 3.5, kEyeY - side * 1.2);
            }
        });
        ink(cr, p, 1.6);
    } else if (kind == "squeeze") {
        eyePair([&](double x) {
            // The sign turns the two chevrons towards each other, with both points facing the
            // nose.
            const double side = x < kCx ? 1 : -1;
            cairo_move_to(cr, x - side * 3.5, kEyeY - 3);
            cairo_line_to(cr, x + side * 2.5, kEyeY);
            cairo_line_to(cr, x - side * 3.5, kEyeY + 3);
        });
        ink(cr, p, 1.7);
    } else if (kind == "wink") {
        // The left eye stays an open dot while the right one is a closed arch, so this branch does
        // not use eyePair.
        cairo_save(cr);
        cairo_translate(cr, kCx - kEyeDx, kEyeY);
        cairo_scale(cr, 1, 1.35);
        shapes::circle(cr, 0, 0, 2.2);
        cairo_restore(cr);
        shapes::setSource(cr, dark);
        cairo_fill(cr);
        const double x = kCx + kEyeDx;
        cairo_move_to(cr, x - 3.5, kEyeY + 1);
        cairo_curve_to(cr, x - 2, kEyeY - 2.5, x + 2, kEyeY - 2.5, x + 3.5, kEyeY + 1);
        ink(cr, p, 1.7);
    } else if (kind == "spiral") {
        eyePair([&](double x) {
            // The radius grows with the angle to about 4.3 points over nearly two turns. The first
            // cairo_line_to has no current point and so acts as a move.
            for (double t = 0; t < 4 * M_PI; t += 0.2) {
                const double r = 0.35 * t;
                cairo_line_to(cr, x + r * std::cos(t), kEyeY + r * std::sin(t));
            }
            // Drops the current point; without it, a line would join the end of the left spiral to
            // the start of the right one.
            cairo_new_sub_path(cr);
        });
        ink(cr, p, 1.1);
    } else {
        throw std::runtime_error("no emotion eyes '" + kind + "'");
    }
}

void brows(cairo_t* cr, const Palette& p, const std::string& kind) {
    if (kind == "none")
        return;
    eyePair([&](double x) {
        // Here side points outwards, so adding it moves towards the temple and subtracting it
        // towards the nose. Angry brows fall from y 12.3 outside to 16.1 inside, while worried
        // ones rise from 15.7 to 12.9.
        const double side = x < kCx ? -1 : 1, y = kEyeY - 7.5;
        if (kind == "angry") {
            cairo_move_to(cr, x + side * 4.5, y - 2.2);
            cairo_line_to(cr, x - side * 3, y + 1.6);
        } else if (kind == "worried") {
            cairo_move_to(cr, x + side * 4.5, y + 1.2);
            cairo_line_to(cr, x - side * 3, y - 1.6);
        } else if (kind == "raised") {
            cairo_move_to(cr, x - 3.5, y - 1);
            cairo_curve_to(cr, x - 1.5, y - 3.5, x + 1.5, y - 3.5, x + 3.5, y - 1);
        } else {
            cairo_move_to(cr, x - 3.5, y);
            cairo_line_to(cr, x + 3.5, y);
        }
    });
    // The last branch above draws a straight brow for any other name, so this check is what
    // rejects misspelt ones before they are inked.
    if (kind != "angry" && kind != "worried" && kind != "raised" && kind != "flat") {
        throw std::runtime_error("no emotion brows '" + kind + "'");
    }
    ink(cr, p, 1.6);
}

// Expects the mouth's closed outline as the current path, and clips to it so that what it paints
// stays inside. The path is gone on return, so a caller that wants an outline must build it again.
void openMouth(cairo_t* cr, const Palette& p, bool teeth, bool tongue) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    shapes::setSource(cr, p["mouth"]);
    cairo_fill_preserve(cr);
    if (tongue) {
        shapes::circle(cr, kCx, kCy + 12, 5.5);
        shapes::setSource(cr, p["tongue"]);
        cairo_fill(cr);
    }
    if (teeth) {
        cairo_rectangle(cr, 0, kCy + 2.5, 48, 2.6);
        shapes::setSource(cr, p["white"]);
        cairo_fill(cr);
    }
    // Lifts the clip, which would otherwise cut the inside half out of any outline the caller
    // strokes next.
    cairo_restore(cr);
    // With neither teeth nor tongue, the preserved outline is still the current path here and
    // would leak into the next shape.
    cairo_new_path(cr);
}

void mouth(cairo_t* cr, const Palette& p, const std::string& kind) {
    const double y = kCy + 7;
    if (kind == "grin" || kind == "laugh") {
        // The depth moves the control points, not the lip itself: the curve's lowest point is
        // about y 36.9 for a grin and 38.8 for a laugh.
        const double depth = kind == "laugh" ? 10 : 7.5;
        cairo_move_to(cr, kCx - 9, y - 3);
        cairo_curve_to(cr, kCx - 6, y + depth, kCx + 6, y + depth, kCx + 9, y - 3);
        cairo_close_path(cr);
        openMouth(cr, p, true, kind == "laugh");
        // Builds the same curve again because openMouth has discarded it; the two copies must stay
        // equal or the outline will not fit the mouth.
        cairo_move_to(cr, kCx - 9, y - 3);
        cairo_curve_to(cr, kCx - 6, y + depth, kCx + 6, y + depth, kCx + 9, y - 3);
        cairo_close_path(cr);
        ink(cr, p, 1.1);
    } else if (kind == "scream" || kind == "wail") {
        cairo_save(cr);
        cairo_translate(cr, kCx, y + (kind == "scream" ? 1.5 : 1));
        // A unit circle is scaled into an ellipse, tall for a scream at 4.5 by 6.5 and wide for a
        // wail at 6.5 by 4.2.
        cairo_scale(cr, kind == "scream" ? 4.5 : 6.5, kind == "scream" ? 6.5 : 4.2);
        shapes::circle(cr, 0, 0, 1);
        cairo_restore(cr);
        openMouth(cr, p, false, kind == "wail");
    } else if (kind == "teeth" || kind == "grimace") {
        const double w = kind == "grimace" ? 10 : 8.5;
        shapes::roundedRect(cr, kCx - w, y - 3.5, 2 * w, 7, 3);
        shapes::setSource(cr, p["white"]);
        cairo_fill_preserve(cr);
        ink(cr, p, 1.1);
        // Five lines, a third of the half-width apart, split the mouth into six equal columns. The
        // grimace is wider, so its teeth are wider too.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, kCx + i * w / 3, y - 3.5);
            cairo_line_to(cr, kCx + i * w / 3, y + 3.5);
        }
        cairo_move_to(cr, kCx - w, y);
        cairo_line_to(cr, kCx + w, y);
        ink(cr, p, 0.6);
    } else if (kind == "tongue" || kind == "tongue-out") {
        cairo_move_to(cr, kCx - 7, y - 1);
        cairo_curve_to(cr, kCx - 3, y + 3, kCx + 3, y + 3, kCx + 7, y - 1);
        ink(cr, p, 1.4);
        const double tx = kind == "tongue" ? kCx + 3 : kCx;
        cairo_move_to(cr, tx - 3.5, y + 1.2);
        cairo_line_to(cr, tx - 3.5, y + 5);
        // The negative direction takes the arc from the left side through the bottom to the right.
        // A plain cairo_arc between these angles would go over the top.
        cairo_arc_negative(cr, tx, y + 5, 3.5, M_PI, 0);
        cairo_line_to(cr, tx + 3.5, y + 1.2);
        cairo_close_path(cr);
        shapes::setSource(cr, p["tongue"]);
        cairo_fill_preserve(cr);
        ink(cr, p, 0.8);
        cairo_move_to(cr, tx, y + 2);
        cairo_line_to(cr, tx, y + 5.5);
        shapes::stroke(cr, p["lip"], 0.7);
    } else if (kind == "frown" || kind == "small-frown") {
        const double w = kind == "frown" ? 7 : 4.5;
        // The ends lie below the control points, so the mouth bends upwards in the middle, from y
        // 35 to about 30.9.
        cairo_move_to(cr, kCx - w, y + 3);
        cairo_curve_to(cr, kCx - w / 2, y - 2.5, kCx + w / 2, y - 2.5, kCx + w, y + 3);
        ink(cr, p, 1.6);
    } else if (kind == "smile" || kind == "small-smile" || kind == "nervous") {
        const double w = kind == "small-smile" ? 4.5 : 7.5;
        cairo_move_to(cr, kCx - w, y - 1);
        if (kind == "nervous") {
            // An uneven wave over three quarters of the width, finished by a straight piece, gives
            // the crooked smile.
            cairo_curve_to(cr, kCx - w / 2, y + 2.5, kCx, y - 2, kCx + w / 2, y + 1.5);
            cairo_line_to(cr, kCx + w, y - 1);
        } else {
            cairo_curve_to(cr, kCx - w / 2, y + 3.5, kCx + w / 2, y + 3.5, kCx + w, y - 1);
        }
        ink(cr, p, 1.6);
    } else if (kind == "flat") {
        cairo_move_to(cr, kCx - 6, y + 0.5);
        cairo_line_to(cr, kCx + 6, y + 0.5);
        ink(cr, p, 1.7);
    } else if (kind == "wavy") {
        cairo_move_to(cr, kCx - 8, y + 1);
        // Four relative arcs of 4 points each make 16 points, from x 16 to 32, which centres the
        // wave on the face.
        for (int i = 0; i < 4; ++i)
            cairo_rel_curve_to(cr, 1, -2.5, 3, -2.5, 4, 0);
        ink(cr, p, 1.5);
    } else if (kind == "small-o") {
        shapes::circle(cr, kCx + 1, y + 1, 2.2);
        openMouth(cr, p, false, false);
    } else {
        throw std::runtime_error("no emotion mouth '" + kind + "'");
    }
}

void drop(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x, y - size);
    cairo_curve_to(cr, x + size * 0.2, y - size * 0.4, x + size * 0.6, y - size * 0.1,
                   x + size * 0.6, y + size * 0.35);
    cairo_arc(cr, x, y + size * 0.35, size * 0.6, 0, M_PI);
    cairo_curve_to(cr, x - size * 0.6, y - size * 0.1, x - size * 0.2, y - size * 0.4, x, y - size);
    cairo_close_path(cr);
}

void fillTear(cairo_t* cr, const Palette& p) {
    // The gradient spans the whole picture and not the single drop, so a drop higher up comes out
    // lighter.
    shapes::fillVertical(cr, p["tear"].shade(0.5), p["tear"], 0, 48, true);
    shapes::stroke(cr, p["tear"].shade(-0.35), 0.6);
}

// Adds one extra over the finished face. Each branch paints its own shape and leaves the clip and
// transform as it found them, so extras can be combined.
void extra(cairo_t* cr, const Palette& p, const std::string& kind) {
    if (kind == "blush" || kind == "shy") {
        eyePair([&](double x) {
            cairo_save(cr);
            // The cheeks sit 3 points further out than the eyes, at x 14 and 34, and below them at
            // y 28.5.
            cairo_translate(cr, x + (x < kCx ? -3 : 3), kEyeY + 6.5);
            cairo_scale(cr, 1.6, 1);
            shapes::circle(cr, 0, 0, 2.6);
            cairo_restore(cr);
        });
        shapes::setSource(cr, p["blush"].withAlpha(kind == "shy" ? 0.85 : 0.55));
        cairo_fill(cr);
        if (kind == "shy") {
            eyePair([&](double x) {
                const double cx = x + (x < kCx ? -3 : 3);
                // Three short slanted strokes over each cheek set the shy look apart from a plain
                // blush, together with its stronger colour.
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, cx + i * 1.8 + 0.6, kEyeY + 5);
                    cairo_line_to(cr, cx + i * 1.8 - 0.6, kEyeY + 8);
                }
            });
            shapes::stroke(cr, p["lip"], 0.6);
        }
    } else if (kind == "streams") {
        cairo_save(cr);
        // The streams run down to y 44, so this clip trims their lower ends to the round of the
        // head, half a point beyond the rim.
        shapes::circle(cr, kCx, kCy, kR + 0.5);
        cairo_clip(cr);
        eyePair([&](double x) {
            cairo_move_to(cr, x - 2, kEyeY + 1.5);
            cairo_curve_to(cr, x - 3, kEyeY + 10, x - 1, kEyeY + 16, x - 2, kEyeY + 22);
            cairo_line_to(cr, x + 2.5, kEyeY + 22);
            cairo_curve_to(cr, x + 2, kEyeY + 16, x + 3, kEyeY + 10, x + 2, kEyeY + 1.5);
            cairo_close_path(cr);
        });
        fillTear(cr, p);
        cairo_restore(cr);
        cairo_new_path(cr);
    } else if (kind == "joy-tears") {
        for (int side : {-1, 1})
            drop(cr, kCx + side * 17, kEyeY + 1, 4);
        fillTear(cr, p);
    } else if (kind == "tear") {
        drop(cr, kCx + kEyeDx + 1, kEyeY + 9, 3.2);
        fillTear(cr, p);
    } else if (kind == "sweat" || kind == "big-sweat") {
        const double s = kind == "big-sweat" ? 5.5 : 4;
        drop(cr, kCx + 14, kCy - 13, s);
        fillTear(cr, p);
        if (kind == "big-sweat") {
            // Three upright lines on the forehead, at x 15, 19 and 23, accompany the larger drop.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, kCx - 9 + i * 4, kCy - 17);
                cairo_line_to(cr, kCx - 9 + i * 4, kCy - 12);
            }
            shapes::stroke(cr, p["iron-dark"].withAlpha(0.55), 1);
        }
    } else if (kind == "vein") {
        // The four-armed anger mark in the corner of the forehead.
        const double x = kCx + 12, y = kCy - 13;
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Each arm is the same small curve turned by a further 90 degrees, starting at 45. The
            // path outlives each restore, so one stroke draws all four arms.
            cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
            cairo_move_to(cr, 1.2, -1.2);
            cairo_curve_to(cr, 2.4, -0.4, 4, -0.6, 4.2, -2.4);
            cairo_restore(cr);
        }
        shapes::stroke(cr, p["btn-red-edge"], 1.5);
    } else if (kind == "steam") {
        for (int side : {-1, 1}) {
            const double x = kCx + side * 18, y = kCy - 15;
            shapes::circle(cr, x, y, 3.2);
            // Multiplying by side mirrors the puffs, so that both clouds drift outwards from the
            // head.
            shapes::circle(cr, x + side * 3, y - 3.5, 2.6);
            shapes::circle(cr, x + side * 0.5, y - 6, 2.2);
        }
        shapes::setSource(cr, p["white"].withAlpha(0.92));
        cairo_fill_preserve(cr);
        shapes::stroke(cr, p["iron"], 0.5);
    } else if (kind == "flames") {
        for (int i = -2; i <= 2; ++i) {
            // The flames shrink from a height of 9 in the middle to 7.5 and then 6 at the sides,
            // and stand 6.5 points apart.
            const double x = kCx + i * 6.5, h = 9 - std::abs(i) * 1.5;
            cairo_move_to(cr, x - 3.5, kCy - kR + 4);
            cairo_curve_to(cr, x - 4, kCy - kR - h * 0.4, x, kCy - kR - h * 0.6, x + 0.5,
                           kCy - kR - h);
            cairo_curve_to(cr, x + 4, kCy - kR - h * 0.4, x + 4, kCy - kR, x + 3.5, kCy - kR + 4);
            cairo_close_path(cr);
        }
        shapes::fillVertical(cr, p["gold-light"], p["btn-orange-bottom"], kCy - kR - 9,
                             kCy - kR + 4);
    } else if (kind == "dizzy") {
        for (int i = 0; i < 3; ++i) {
            // The stars follow a flattened arc over the head, 0.8 radians apart, with the middle
            // one at the top: about (8.9, 9.8), (24, 4) and (39.1, 9.8).
            const double a = -M_PI / 2 + (i - 1) * 0.8;
            shapes::star(cr, kCx + std::cos(a) * 21, kCy - 2 + std::sin(a) * 19, 3.6, 1.5, 5);
        }
        shapes::setSource(cr, p["gold-light"]);
        cairo_fill_preserve(cr);
        shapes::stroke(cr, p["gold-dark"], 0.5);
    } else if (kind == "zzz") {
        TextStyle z;
        z.size = 9;
        z.top = z.bottom = p["navy-light"];
        z.outline = p["white"];
        z.outlineWidth = 1;
        TextSetter::centred(cr, "z", z, kCx + 13, kCy - 15);
        // The second letter is smaller, higher and further right, so the pair seems to float away.
        z.size = 7;
        TextSetter::centred(cr, "z", z, kCx + 18, kCy - 20);
    } else if (kind == "bubble") {
        shapes::circle(cr, kCx + 6, kCy + 4, 3.4);
        // The gradient's centre is a point up and left of the bubble's, which puts the bright spot
        // off centre.
        shapes::fillRadial(cr, {1, 1, 1, 0.95}, p["face-blue"].withAlpha(0.7), kCx + 5, kCy + 3, 4,
                           true);
        shapes::stroke(cr, p["tear"].shade(-0.2), 0.5);
    } else if (kind == "plaster") {
        cairo_save(cr);
        cairo_translate(cr, kCx + 10, kCy + 3);
        // The plaster is drawn round its own centre and turned as a whole; the negative angle
        // lifts its right end by about 34 degrees.
        cairo_rotate(cr, -0.6);
        shapes::roundedRect(cr, -5, -2, 10, 4, 1.5);
        shapes::setSource(cr, p["cream-shadow"]);
        cairo_fill_preserve(cr);
        shapes::stroke(cr, p["card-edge"], 0.5);
        shapes::roundedRect(cr, -1.6, -1.6, 3.2, 3.2, 0.6);
        shapes::setSource(cr, p["bronze"].withAlpha(0.5));
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (kind == "flag") {
        // "Good game": a little white flag raised in surrender.
        cairo_move_to(cr, 40, 46);
        cairo_line_to(cr, 40, 22);
        // The pole is painted before the flag, so the flag and its shadow overlap it.
        shapes::stroke(cr, p["gold-deep"], 1.4);
        auto flag = [](cairo_t* c) {
            cairo_move_to(c, 40, 22);
            cairo_curve_to(c, 35, 20, 31, 26, 27, 23);
            cairo_line_to(c, 27, 33);
            cairo_curve_to(c, 31, 36, 35, 30, 40, 32);
            cairo_close_path(c);
        };
        Shadow::cast(cr, flag, 1, 0, 0.8, {0, 0, 0, 0.4});
        flag(cr);
        shapes::setSource(cr, p["white"]);
        cairo_fill_preserve(cr);
        shapes::stroke(cr, p["iron"], 0.5);
        TextStyle gg;
        gg.size = 5.5;
        gg.top = gg.bottom = p["suit-red"];
        TextSetter::centred(cr, "GG", gg, 33.5, 27.8);
    } else {
        throw std::runtime_error("no emotion extra '" + kind + "'");
    }
}

void drawEmotion(cairo_t* cr, const Palette& p, const Parts& parts) {
    // The face has to come first because it fills the whole head; extras come last, so that tears
    // and blush lie over the eyes and mouth.
    face(cr, p, parts.face);
    eyes(cr, p, parts.eyes);
    brows(cr, p, parts.brows);
    mouth(cr, p, parts.mouth);
    for (const std::string& e : parts.extras)
        extra(cr, p, e);
}

}  // namespace

void Emotions::add(const Recipes& recipes, std::vector<Picture>& out) {
    const Palette& p = recipes.palette();
    for (const auto& entry : field(recipes.doc("people"), "emotions")) {
        Parts parts{text(entry, "face"),
                    text(entry, "eyes"),
                    text(entry, "brows"),
                    text(entry, "mouth"),
                    {}};
        for (const auto& e : field(entry, "extras"))
            parts.extras.push_back(e.get<std::string>());
        // The name is used as it stands, so the recipe must give the full picture name. Parts is
        // copied into the callback, but the palette is held by reference and must outlive the
        // queued pictures.
        out.push_back(
            {text(entry, "name"), 48, 48, [=, &p](cairo_t* cr) { drawEmotion(cr, p, parts); }});
    }
}

}  // namespace assets
