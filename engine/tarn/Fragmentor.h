#pragma once
// The special cards left in a hand: every two, one by one, and every complete
// four of a kind below the twos.
#include <vector>

#include "engine/tarn/Points.h"
#include "engine/tarn/Types.h"

namespace engine::tarn {

namespace detail {
std::vector<CardCollection> findSpecialGroups(CardCollection hand);
}  // namespace detail

template <class P>
struct Fragmentor {
    static constexpr float evaluate(CardCollection hand) {
        float value = 0;
        for (unsigned suit = 0; suit < 4; ++suit) {
            if (hand.contains(card(kTwoRank, suit)))
                value += P::kTwo[suit];
        }
        for (unsigned rank = 0; rank < kTwoRank; ++rank) {
            if (hand.suitsOfRank(rank) == 0xF)
                value += P::kFourOfAKind;
        }
        return value;
    }
    static std::vector<CardCollection> find(CardCollection hand) {
        return detail::findSpecialGroups(hand);
    }
};

}  // namespace engine::tarn
