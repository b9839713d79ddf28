/*
 * Queues button pictures from the "texts" recipe: two per labelled button, one for each language,
 * and one per plain button. Both kinds paint through body(), which builds the key from shadow,
 * lip, face, gloss and a thin highlight; labelled() then adds an optional icon and the text on
 * top. Drawing happens later, in closures that copy their values but refer to the palette, which
 * must therefore stay alive until the pictures are rendered.
 */
#include "draw/Buttons.h"

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"
#include "draw/Icons.h"

namespace assets {

void Buttons::body(cairo_t* cr, const Palette& p, const std::string& colour, double x, double y,
                   double w, double h, double radius) {
    const Colour top = p["btn-" + colour + "-top"];
    const Colour bottom = p["btn-" + colour + "-bottom"];
    const Colour edge = p["btn-" + colour + "-edge"];
    Shadow::cast(cr, [&](cairo_t* c) { shapes::roundedRect(c, x, y, w, h, radius); }, 2.0, 0, 1.6,
                 {0, 0, 0, 0.45});
    // A darker lip under the face reads as a pressable key.
    shapes::roundedRect(cr, x, y, w, h, radius);
    shapes::setSource(cr, edge);
    cairo_fill(cr);
    // The face starts 0.8 below the top but stops 2.4 above the bottom, so the edge colour shows
    // mainly underneath. With h = 31 it covers 0.8 to 28.6.
    shapes::roundedRect(cr, x + 1, y + 0.8, w - 2, h - 3.2, radius - 0.8);
    shapes::fillVertical(cr, top, bottom, y, y + h - 3, true);
    shapes::gloss(cr, y, y + h - 3, 0.35);
    cairo_new_path(cr);
    shapes::roundedRect(cr, x + 1.6, y + 1.4, w - 3.2, h - 4.4, radius - 1.4);
    shapes::stroke(cr, top.shade(0.45).withAlpha(0.7), 0.7);
}

namespace {

void labelled(cairo_t* cr, const Palette& p, const std::string& colour, double w, double h,
              const std::string& label, double size, const std::string& icon) {
    // The insets leave 1.5 above and 3.5 below, the larger gap making room for the shadow that
    // falls downwards.
    Buttons::body(cr, p, colour, 2, 1.5, w - 4, h - 5, (h - 5) / 2.4);
    TextStyle style;
    style.size = size;
    style.top = p["white"];
    style.bottom = p["cream-shadow"];
    style.outline = p["btn-" + colour + "-edge"];
    style.outlineWidth = 1.3;
    style.shadowBlur = 1.2;
    double left = 8;
    if (!icon.empty()) {
        // The icon spans x = 10 to h - 6, which is where the label area then begins. For a 120 by
        // 40 button, r is 12, the icon covers 10 to 34, and the label is centred at 73 with a
        // width of 76.
        const double r = (h - 16) / 2, cx = 10 + r, cy = h / 2 - 1.8;
        // Chip and star have painters of their own, which take a radius; any other name goes to
        // glyph, which is given the full 2 * r.
        if (icon == "chip")
            Icons::chip(cr, p, cx, cy, r);
        else if (icon == "star")
            Icons::goldStar(cr, p, cx, cy, r, true);
        else
            Icons::glyph(cr, p, icon, cx, cy, 2 * r);
        left = h - 6;
    }
    TextSetter::centred(cr, label, style, (left + w - 8) / 2, h / 2 - 1.8, w - left - 10);
}

}  // namespace

void Buttons::add(const Recipes& recipes, std::vector<Picture>& out) {
    const auto& texts = recipes.doc("texts");
    const Palette& p = recipes.palette();
    for (const auto& b : field(texts, "buttons")) {
        const double w = field(b, "size").at(0).get<double>(),
                     h = field(b, "size").at(1).get<double>();
        const std::string colour = text(b, "colour");
        // The icon is optional in the recipe. An empty string makes labelled() skip it and use the
        // whole width for the text.
        const std::string icon = b.contains("icon") ? text(b, "icon") : "";
        const double size = number(b, "textSize");
        for (const char* lang : {"vi", "en"}) {
            const std::string label = text(field(b, "text"), lang);
            out.push_back({text(b, "name") + "-" + lang + ".png", w, h, [=, &p](cairo_t* cr) {
                               labelled(cr, p, colour, w, h, label, size, icon);
                           }});
        }
    }
    for (const auto& b : field(texts, "plainButtons")) {
        const std::string colour = text(b, "colour");
        // The name is used as the recipe gives it, whereas labelled buttons get a language and
        // ".png" appended.
        out.push_back({text(b, "name"), 64, 36,
                       [=, &p](cairo_t* cr) { body(cr, p, colour, 2, 1.5, 60, 31, 12); }});
    }
}

}  // namespace assets
