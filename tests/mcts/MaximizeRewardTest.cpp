#include <gtest/gtest.h>

#include "mcts/backpropagation/MaximizeReward.h"
#include "mcts/normalizer/ScaledSigmoid.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

TEST(ScaledSigmoidTest, KeepsSmallRewardsNearlyLinear) {
    struct Case {
        float reward;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.5f}, {4.0f, 0.75f}, {-4.0f, 0.25f},       {2.0f, 2.0f / 3.0f},
        {1.0f, 0.6f}, {-1.0f, 0.4f}, {-2.0f, 1.0f / 3.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reward);
        EXPECT_FLOAT_EQ(normalizer::ScaledSigmoid<4>::normalize(row.reward), row.expected);
    }
}

TEST(MaximizeRewardTest, CreditsEveryMoverItsOwnReward) {
    // Two stones, one at a time among four seats: seat 0 takes one, seat 1
    // the last and scores 1; seat 0 scores 0 whatever the others do.
    TakeNode root(TakeAway(2, 4, 1));
    TakeNode& first = root.expand();
    TakeNode& last = first.expand();
    ASSERT_TRUE(last.isTerminal());

    const backpropagation::MaximizeReward<TakeNode, normalizer::ScaledSigmoid<1>> backup;
    backup.update(last, last.getState());
    backup.update(last, last.getState());

    EXPECT_FLOAT_EQ(last.getReward(), 2 * 0.75f);  // reward 1
    EXPECT_FLOAT_EQ(first.getReward(), 2 * 0.5f);  // reward 0, not the lead it lost
    EXPECT_EQ(first.getVisitCount(), 2u);
    EXPECT_EQ(root.getReward(), 0.0f);
    EXPECT_EQ(root.getVisitCount(), 2u);
}

}  // namespace
}  // namespace mcts::toys
