#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// Finishing-place medals ("Nhat.png" .. "Bet.png") and the banners that
// announce a four of a kind ("TuQuy.png") and three consecutive pairs ("Badoithong.png").
class Badges {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
