#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>
#include <string>

namespace assets {

// The shared geometry of every card picture (faces, backs, highlight): the
// frame leaves a margin around the card body for its soft shadow, so a face,
// a back and the highlight over it line up exactly.
struct CardFrame {
    double frameW = 0, frameH = 0;
    double x = 0, y = 0, w = 0, h = 0, radius = 0;

    static CardFrame fromRecipe(const nlohmann::json& cards);
    void path(cairo_t* cr) const;
    // The body's drop shadow and a white card with a hairline edge.
    void blank(cairo_t* cr, const struct Colour& paper, const struct Colour& edge) const;

    // "big-icon-K-3.png"; the four-colour deck's green clubs and blue
    // diamonds are "big-icon-K-3-four.png" (spades and hearts keep their ink).
    static std::string faceName(const std::string& style, const std::string& rank, int number,
                                bool fourColour);
};

}  // namespace assets
