#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// Face style 1, "classic-icon-<rank>-<n>.png": traditional faces with court
// figures, rasterised from a public-domain SVG deck of gnome-cards-data.
class ClassicDeck {
public:
    // Throws std::runtime_error when the deck cannot be read.
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
