#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// "card-back-0.png" .. "card-back-3.png", four distinct designs, and
// "card-hilight.png", the translucent glow laid over a selected card.
class CardBacks {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
