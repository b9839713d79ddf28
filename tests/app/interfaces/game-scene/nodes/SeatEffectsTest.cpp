/*
 * Checks when SeatEffects::isAlmostFrozen holds: the user in seat 0 still has all thirteen cards
 * while another seat has three or fewer. A case is just four hand sizes, which dealWithCounts
 * turns into a State.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/interfaces/game-scene/nodes/SeatEffects.h"
#include "engine/tarn/State.h"

namespace lanterra {
namespace {

using engine::tarn::Card;
using engine::tarn::CardCollection;
using engine::tarn::State;

// A deal in which each seat holds that many cards.
State dealWithCounts(const std::array<unsigned, 4>& counts) {
    State state;
    // Runs on across the seats, so no card is dealt twice; the counts may add up to 52 at most.
    // For 13, 13, 3 and 13 it hands out ids 0 to 41.
    unsigned next = 0;
    for (unsigned seat = 0; seat < counts.size(); ++seat) {
        CardCollection hand;
        for (unsigned i = 0; i < counts[seat]; ++i)
            hand.insert(Card{next++});
        state.setCollection(seat, hand);
    }
    return state;
}

TEST(SeatEffectsTest, TheUserIsAboutToBeFrozenWithEveryCardWhileASeatIsNearlyOut) {
    struct Row {
        std::array<unsigned, 4> counts;
        bool almost;
        const char* why;
    };
    // Three and four cards mark the two sides of the limit. The last row has a seat at three but
    // the user at twelve, so both conditions are needed.
    const Row rows[] = {
        {{13, 13, 13, 13}, false, "the deal has just begun"},
        {{13, 13, 3, 13}, true, "a seat has three cards left"},
        {{13, 10, 8, 1}, true, "the last seat is down to one card"},
        {{13, 4, 4, 4}, false, "four cards left are not yet close"},
        {{12, 3, 13, 13}, false, "the user has played, so cannot be frozen"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(SeatEffects::isAlmostFrozen(dealWithCounts(r.counts)), r.almost);
    }
}

}  // namespace
}  // namespace lanterra
