/*
 * Checks how final rewards become values between 0 and 1 and how these are credited along a path
 * of the search tree. A seat's value depends on its lead over the best other seat, which a
 * sigmoid-like function squeezes into the unit interval. The last test carries such values from a
 * terminal node up to the root.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/normalizer/ApproxSigmoid.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

TEST(ApproxSigmoidTest, SqueezesDifferencesIntoTheOpenUnitInterval) {
    struct Case {
        float difference;
        float expected;
    };
    // The expected values fit 0.5 + 0.5 * d / (1 + |d|). For 6 this gives 0.5 + 3/7 = 13/14, and
    // even a difference of a million stays below 1.
    const Case cases[] = {
        {0.0f, 0.5f},  {6.0f, 13.0f / 14.0f}, {-6.0f, 1.0f / 14.0f},      {-9.0f, 0.05f},
        {1.0f, 0.75f}, {-1.0f, 0.25f},        {1e6f, 1.0f - 0.5f / 1e6f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.difference);
        EXPECT_FLOAT_EQ(normalizer::ApproxSigmoid::normalize(row.difference), row.expected);
    }
}

using Backup = backpropagation::MaximizeRewardDifference<OutcomeNode>;

TEST(MaximizeRewardDifferenceTest, EachSeatIsMeasuredAgainstItsBestOpponent) {
    struct Case {
        unsigned players;
        Outcomes::Rewards rewards;
        std::vector<float> expected;
    };
    // In the first row seat 0 leads the best other seat by 10 - 4 = 6, seats 1 and 2 trail by 6
    // and seat 3 by 9. In the last row all rewards are negative: if a zero from an unused fourth
    // slot were counted, seat 0 would trail by 2 and not be level.
    const std::vector<Case> cases = {
        {4,
         {10, 4, 4, 1},
         {13.0f / 14.0f, 1.0f / 14.0f, 1.0f / 14.0f, 0.05f}},  // 0.9286 0.0714 0.0714 0.05
        {4, {5, 5, 0, 0}, {0.5f, 0.5f, 1.0f / 12.0f, 1.0f / 12.0f}},
        {2, {1, 0}, {0.75f, 0.25f}},
        {3, {-2, -2, -3}, {0.5f, 0.5f, 0.25f}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.players << " players");
        Outcomes state(row.players, {row.rewards});
        state.applyAction(Pick(0));
        const Backup::Values values = Backup::normalizedRewards(state);
        for (unsigned seat = 0; seat < row.players; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_FLOAT_EQ(values[seat], row.expected[seat]);
        }
    }
}

TEST(MaximizeRewardDifferenceTest, ALonePlayerIsAlwaysAhead) {
    Outcomes state(1, {{0, 0, 0, 0}});
    state.applyAction(Pick(0));
    // With nobody to compare against, the value is exactly 1, which no finite difference gives in
    // the formula.
    EXPECT_FLOAT_EQ(Backup::normalizedRewards(state)[0], 1.0f);
}

TEST(MaximizeRewardDifferenceTest, MoreSeatsThanTheBufferAreRefused) {
    // Five players overflow the four-seat reward buffer.
    const TakeAway fivePlayers(0, 5);
    EXPECT_THROW(
        backpropagation::MaximizeRewardDifference<TakeNode>::normalizedRewards(fivePlayers),
        std::out_of_range);
}

TEST(MaximizeRewardDifferenceTest, CreditsTheMoverOfEveryNodeUpToTheRoot) {
    // Two stones, one at a time: seat 0 takes one, seat 1 takes the last.
    TakeNode root(TakeAway(2, 4, 1));
    TakeNode& first = root.expand();
    TakeNode& last = first.expand();
    ASSERT_TRUE(last.isTerminal());

    const backpropagation::MaximizeRewardDifference<TakeNode> backup;
    backup.update(last, last.getState());
    // The second update of the same path shows that rewards and visits add up and do not replace
    // each other.
    backup.update(last, last.getState());

    EXPECT_EQ(last.getPlayerIndex(), 1u);
    // Seat 1 took the last stone and leads by 1, worth 0.75 per update; seat 0 trails by 1 and
    // gets 0.25.
    EXPECT_FLOAT_EQ(last.getReward(), 2 * 0.75f);
    EXPECT_EQ(last.getVisitCount(), 2u);
    EXPECT_EQ(first.getPlayerIndex(), 0u);
    EXPECT_FLOAT_EQ(first.getReward(), 2 * 0.25f);
    EXPECT_EQ(first.getVisitCount(), 2u);
    // No move led to the root, so it gets no reward, yet its visits are still counted.
    EXPECT_EQ(root.getReward(), 0.0f);
    EXPECT_EQ(root.getVisitCount(), 2u);
}

}  // namespace
}  // namespace mcts::toys
