/*
 * Looks up card names by natural index, where the ace comes first, not by strength: the 3 has
 * order value 0 but natural index 2.
 */
#include "engine/core/Description.h"

#include <array>

namespace engine::detail {

const std::string& rankName(unsigned naturalIndex) {
    static const std::array<std::string, 13> names{"A", "2", "3",  "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    // An index past the table throws.
    return names.at(naturalIndex);
}

const std::string& suitName(unsigned suitValue) {
    static const std::array<std::string, 4> names{"\u2660", "\u2663", "\u2666", "\u2665"};
    return names.at(suitValue);
}

}  // namespace engine::detail
