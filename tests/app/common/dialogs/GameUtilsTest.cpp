/*
 * Fixes the tables behind the player's rank. A star count becomes a pair of rank and step within
 * the rank; the rank then selects a name, a colour and an icon, while a final place in a game is
 * turned into stars gained or lost. The functions are static and work from their arguments, so no
 * fixture is needed. Arguments outside the tables have set answers too, and callers may meet them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "app/common/dialogs/GameUtils.h"

namespace {

using lanterra::GameUtils;
using lanterra::Language;

TEST(GameUtilsTest, RankAndStepFollowTheStarThresholds) {
    struct Case {
        int stars;
        int rank;
        int step;
    };
    // Each threshold is paired with the count just below it. The step is the stars above the
    // rank's first: rank 3 begins at 12, so 16 gives step 4 and 17 opens rank 4. The first two
    // ranks span 3 and 4 stars, the following ones 5, and from 42 on the step stays 0.
    const Case cases[] = {
        {0, 0, 0},  {2, 0, 2},  {3, 1, 0},  {6, 1, 3},  {7, 2, 0},  {11, 2, 4}, {12, 3, 0},
        {16, 3, 4}, {17, 4, 0}, {21, 4, 4}, {22, 5, 0}, {26, 5, 4}, {27, 6, 0}, {31, 6, 4},
        {32, 7, 0}, {36, 7, 4}, {37, 8, 0}, {41, 8, 4}, {42, 9, 0}, {43, 9, 0}, {100, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const auto [rank, step] = GameUtils::getVipInfo(c.stars);
        EXPECT_EQ(rank, c.rank);
        EXPECT_EQ(step, c.step);
    }
}

TEST(GameUtilsTest, CountsThatAreNoStarCountGiveTheTopRankWithoutSteps) {
    struct Case {
        const char* reason;
        int stars;
    };
    const Case cases[] = {
        {"one below zero", -1},
        {"the lowest int", std::numeric_limits<int>::min()},
        {"the highest int", std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A negative count gives the top rank, not the lowest, so a caller must not expect it to
        // be clamped to zero. The extreme values would also reveal arithmetic that overflows.
        EXPECT_EQ(GameUtils::getVipInfo(c.stars), std::make_pair(GameUtils::MaxRank, 0));
    }
}

TEST(GameUtilsTest, EveryRankHasItsOwnNameInBothLanguagesAndItsColour) {
    std::set<std::string> english;
    std::set<std::string> vietnamese;
    for (int rank = 0; rank < GameUtils::RankCount; ++rank) {
        SCOPED_TRACE(rank);
        english.insert(GameUtils::getNameVipText(rank, Language::English));
        vietnamese.insert(GameUtils::getNameVipText(rank, Language::Vietnamese));
        EXPECT_EQ(GameUtils::getVipIconFrame(rank), "vip" + std::to_string(rank) + ".png");
    }
    // Sets drop duplicates, so ten entries mean that no two ranks share a name within a language.
    EXPECT_EQ(english.size(), 10u);
    EXPECT_EQ(vietnamese.size(), 10u);
    EXPECT_EQ(GameUtils::getNameVipText(0, Language::English), "BRONZE");
    EXPECT_EQ(GameUtils::getNameVipText(3, Language::Vietnamese), "THẠCH ANH TÍM");
    EXPECT_EQ(GameUtils::getNameVipText(9, Language::English), "TITANIUM");
    EXPECT_EQ(GameUtils::getNameVipText(9, Language::Vietnamese), "TITAN");
    EXPECT_EQ(GameUtils::getColorVipText(0), (stage::Color3B{255, 157, 0}));
    EXPECT_EQ(GameUtils::getColorVipText(9), (stage::Color3B{20, 20, 20}));
}

TEST(GameUtilsTest, RanksOutsideTheTableHaveNoNameAndAWhiteColour) {
    // -1 and 10 lie directly outside the ranks 0 to 9. They must get the empty name and white
    // instead of a read past the table.
    for (int rank : {-1, 10, 1000}) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(GameUtils::getNameVipText(rank, Language::English), "");
        EXPECT_EQ(GameUtils::getNameVipText(rank, Language::Vietnamese), "");
        EXPECT_EQ(GameUtils::getColorVipText(rank), (stage::Color3B{255, 255, 255}));
    }
}

TEST(GameUtilsTest, StarsOfAFinalPlace) {
    struct Case {
        int place;
        int stars;
    };
    // Places count from 0: the first gains 2 stars, the second 1, the third none, and the fourth
    // loses 1. Any other number tried here changes nothing.
    const Case cases[] = {{0, 2}, {1, 1}, {2, 0}, {3, -1}, {4, 0}, {-1, 0}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(GameUtils::getStarsFromRank(c.place), c.stars);
    }
}

}  // namespace
