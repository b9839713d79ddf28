// The search, run to completion on games whose best move is known.
#include <gtest/gtest.h>

#include "mcts/NodeCreator.h"
#include "mcts/TreeBuilder.h"
#include "mcts/parallel/MajorSelection.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

class SearchStrengthTest : public SeededTest {};

// The player who takes the last stone wins and a take is 1 to 3, so whoever leaves a multiple of
// four can answer a take of t with 4 - t. From 7 stones the winning take is 7 % 4 = 3, leaving 4.
// Piles of 8 and 12 are left out because no take wins from them.
TEST_F(SearchStrengthTest, LeavesAMultipleOfFourToTheOtherPlayer) {
    const auto tree = makeTree<TakeNode>(20000);
    for (unsigned pile : {5u, 6u, 7u, 9u, 10u, 11u, 13u, 14u, 15u}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "pile " << pile << ", seed " << seed);
            ShuffleGenerator::seed(seed);
            EXPECT_EQ(tree.computeAction(TakeNode(TakeAway(pile, 2))).stones, pile % 4);
        }
    }
}

// One take clears a pile of up to three stones, so the right answer equals the pile however many
// seats follow.
TEST_F(SearchStrengthTest, TakesAnImmediateWinAtAnyTableSize) {
    const auto tree = makeTree<TakeNode>(3000);
    for (unsigned players : {2u, 3u, 4u}) {
        for (unsigned pile : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << players << " players, pile " << pile);
            ShuffleGenerator::seed(pile);
            EXPECT_EQ(tree.computeAction(TakeNode(TakeAway(pile, players))).stones, pile);
        }
    }
}

// Each row holds one outcome's scores by seat, the mover's first. The margin over the best
// opponent is 5 - 4 = 1, 0 - 9 = -9, 7 - 4 = 3 and 3 - 3 = 0, so index 2 is expected.
TEST_F(SearchStrengthTest, PrefersTheOutcomeThatBeatsTheBestOpponentByMost) {
    // Outcome 2 wins by 3; outcome 0 wins by 1; the others lose.
    const Outcomes choice(4, {{5, 4, 0, 0}, {0, 9, 0, 0}, {7, 4, 2, 1}, {3, 3, 3, 3}});
    const auto tree = makeTree<OutcomeNode>(600);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ShuffleGenerator::seed(seed);
        EXPECT_EQ(tree.computeAction(OutcomeNode(choice)).outcome, 2u);
    }
}

TEST_F(SearchStrengthTest, TheParallelVoteFindsTheWinningMove) {
    ShuffleGenerator::seed(5);
    auto builder =
        make_tree_builder(parallel::MajorSelection<Take>::byHash(), NodeCreator<TakeNode>{},
                          selection::UpperConfidenceBound<TakeNode>{},
                          backpropagation::MaximizeRewardDifference<TakeNode>{},
                          selection::SelectMaxChild<TakeNode>{});
    // With the time limit off, the iteration cap alone ends each search, so together with the seed
    // above the result does not depend on the machine's speed.
    builder.timeLimit = kNoTimeLimit;
    builder.maxIterations = 5000;
    builder.workerCount = 2;
    builder.searchesPerWorker = 3;
    // Two workers with three searches each cast six votes; 10 % 4 = 2 is the take that leaves a
    // multiple of four.
    EXPECT_EQ(builder.computeActions(TakeAway(10, 2)).stones, 2u);
}

}  // namespace
}  // namespace mcts::toys
