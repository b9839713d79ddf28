#pragma once
// Card texts: "10♥", "A♠"; a collection is its cards joined by one space, or
// "empty". The name tables are built once and kept for the process.
#include <string>

#include "engine/core/CardCollection.h"

namespace engine {

namespace detail {
const std::string& rankName(unsigned naturalIndex);
const std::string& suitName(unsigned suitValue);
}  // namespace detail

template <class RO>
const std::string& getDescription(core::CardRank<RO> rank) {
    return detail::rankName(RO::convertFromOrder(rank.value));
}

template <class SO>
const std::string& getDescription(core::CardSuit<SO> suit) {
    return detail::suitName(SO::convertFromOrder(suit.value));
}

template <class RO, class SO>
std::string getDescription(core::Card<RO, SO> card) {
    return getDescription(card.rank()) + getDescription(card.suit());
}

template <class RO, class SO>
std::string getDescription(core::CardCollection<RO, SO> collection) {
    if (collection.empty())
        return "empty";
    std::string text;
    for (auto card : getCards<52>(collection)) {
        if (!text.empty())
            text += ' ';
        text += getDescription(card);
    }
    return text;
}

}  // namespace engine
