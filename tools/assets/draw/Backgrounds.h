#pragma once

#include <filesystem>

#include "core/Recipes.h"

namespace assets {

// "background-0.jpg" .. "background-2.jpg": felt tables in the recipe's
// colours, 2:1 so they cover a wide window, with grain, a soft spotlight and
// the printed ring of a card table.
class Backgrounds {
public:
    // Writes every background at `scale` pixels per point into `folder`.
    static void write(const Recipes& recipes, double scale, const std::filesystem::path& folder);
};

}  // namespace assets
