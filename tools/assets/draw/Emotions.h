#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// The nineteen emotion faces a seat shows: each recipe entry picks a face
// tint, eyes, brows, mouth and extras (tears, steam, zzz ...) from the parts below.
class Emotions {
public:
    // Throws std::runtime_error naming an unknown part.
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
