#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// "avatar-1.png" .. "avatar-6.png": friendly bust portraits of the six
// profiles, each with its own hair, skin, shirt, backdrop and accessory.
class Avatars {
public:
    // Throws std::runtime_error naming an unknown hair style or accessory.
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
