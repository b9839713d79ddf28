/*
 * Lists the twos by suit, then the lower ranks upwards, so the groups share no card and their
 * order is fixed.
 */
#include "engine/tarn/Fragmentor.h"

namespace engine::tarn::detail {

std::vector<CardCollection> findSpecialGroups(CardCollection hand) {
    std::vector<CardCollection> groups;
    for (unsigned suit = 0; suit < 4; ++suit) {
        Card two = card(kTwoRank, suit);
        if (hand.contains(two))
            groups.push_back(CardCollection::of(two));
    }
    // Stops below the twos: four twos are already listed as four single cards.
    for (unsigned rank = 0; rank < kTwoRank; ++rank) {
        if (hand.suitsOfRank(rank) == 0xF)
            groups.push_back(CardCollection::rankGroup(rank));
    }
    return groups;
}

}  // namespace engine::tarn::detail
