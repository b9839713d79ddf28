/*
 * Checks how a play and a final place at the table change the user's running totals. Each test
 * walks a table of cases: it sets the counters in the shared data store to zero, makes one call on
 * UserResults, then reads the counters back. The totals live outside the test object, so the reset
 * has to come before every call.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/UserResults.h"
#include "engine/tarn/CardText.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

using UserResultsTest = testing::TableFixture;

// A chop needs three things at once: seat 0 made the play, the cards are four of a kind, and they
// land on one or two twos. Each zero row breaks one of these. The count is of twos beaten, not of
// plays, so fives on 2s 2h add 2.
TEST_F(UserResultsTest, OnlyTheUsersFourOfAKindOnOneOrTwoTwosCountsAsAChop) {
    struct Case {
        const char* why;
        unsigned seat;
        const char* previous;
        const char* played;
        unsigned chopped;
    };
    const Case cases[] = {
        {"a single two chopped", 0, "2s", "5s 5c 5d 5h", 1},
        {"a pair of twos chopped", 0, "2s 2h", "5s 5c 5d 5h", 1},
        {"another seat's chop", 1, "2s", "5s 5c 5d 5h", 0},
        {"three pairs are no four of a kind", 0, "2s", "3s 3c 4s 4c 5s 5c", 0},
        {"a four of a kind on a king", 0, "Ks", "5s 5c 5d 5h", 0},
        {"three twos", 0, "2s 2c 2d", "5s 5c 5d 5h", 0},
        {"a four of a kind on lead", 0, "", "5s 5c 5d 5h", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gx::set<Data<DataKey::ChoppedTwos>>(0u);
        UserResults::countPlay(c.seat, parseCards(c.previous).cards, parseCards(c.played).cards);
        EXPECT_EQ(gx::get<Data<DataKey::ChoppedTwos>>(), c.chopped);
    }
}

// A freezing first is still a win, and a frozen player takes a loss like second or fourth place.
// Both counters are checked, so a finish that raised the two together would fail.
TEST_F(UserResultsTest, FirstPlacesAreWinsAndEveryOtherPlaceALoss) {
    struct Case {
        PlayerRanking ranking;
        unsigned wins;
        unsigned losses;
    };
    const Case cases[] = {
        {PlayerRanking::First, 1, 0},  {PlayerRanking::FirstFreezing, 1, 0},
        {PlayerRanking::Second, 0, 1}, {PlayerRanking::Fourth, 0, 1},
        {PlayerRanking::Frozen, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ranking));
        gx::set<Data<DataKey::Wins>>(0u);
        gx::set<Data<DataKey::Losses>>(0u);
        UserResults::countFinish(PointMode::Casino, c.ranking);
        EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), c.wins);
        EXPECT_EQ(gx::get<Data<DataKey::Losses>>(), c.losses);
    }
}

}  // namespace
}  // namespace lanterra
