#pragma once

#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// Face style 0, "big-icon-<rank>-<n>.png": a large index and suit that read at
// a glance on a small screen, with a big suit (or a framed court letter) below.
class CardFaces {
public:
    static void add(const Recipes& recipes, std::vector<Picture>& out);
};

}  // namespace assets
