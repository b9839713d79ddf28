#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// "vip0.png" .. "vip9.png": one emblem per rank in the rank's own colour; the
// shield gains gems, wings and a crown as the rank climbs, so no two look alike.
class VipEmblems {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
