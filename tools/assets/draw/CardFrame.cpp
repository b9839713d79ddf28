/*
 * Reads the card recipe's frame, body rectangle and corner radius into one geometry value, then
 * outlines or paints a blank card from it. Start from fromRecipe, because a default CardFrame is
 * all zeros. faceName is static and needs no geometry.
 */
#include "draw/CardFrame.h"

#include "core/Palette.h"
#include "core/Recipes.h"
#include "core/Shadow.h"
#include "core/Shapes.h"

namespace assets {

CardFrame CardFrame::fromRecipe(const nlohmann::json& cards) {
    CardFrame f;
    const auto& frame = field(cards, "frame");
    const auto& body = field(cards, "body");
    f.frameW = frame.at(0).get<double>();
    f.frameH = frame.at(1).get<double>();
    f.x = body.at(0).get<double>();
    f.y = body.at(1).get<double>();
    f.w = body.at(2).get<double>();
    f.h = body.at(3).get<double>();
    f.radius = number(cards, "radius");
    return f;
}

void CardFrame::path(cairo_t* cr) const {
    shapes::roundedRect(cr, x, y, w, h, radius);
}

void CardFrame::blank(cairo_t* cr, const Colour& paper, const Colour& edge) const {
    Shadow::cast(cr, [this](cairo_t* c) { path(c); }, 1.6, 0, 1.1, {0, 0, 0, 0.45});
    path(cr);
    shapes::fillVertical(cr, paper, paper.mix(edge, 0.25), y, y + h, true);
    cairo_new_path(cr);
    // The outline is inset by half the 0.7 line width, so the stroke's outer side meets the body's
    // edge: with x = 2 it runs along 2.35 and covers 2 to 2.7.
    shapes::roundedRect(cr, x + 0.35, y + 0.35, w - 0.7, h - 0.7, radius - 0.3);
    shapes::stroke(cr, edge, 0.7);
}

std::string CardFrame::faceName(const std::string& style, const std::string& rank, int number,
                                bool fourColour) {
    return style + "-icon-" + rank + "-" + std::to_string(number) + (fourColour ? "-four" : "") +
           ".png";
}

}  // namespace assets
