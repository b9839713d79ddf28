#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// The table's chrome: splash logo, light sweep, rotating rays, turn arrow,
// dialog and nine-slice panels, and the particle textures.
class Chrome {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
