/*
 * Checks a single search: the loop that repeats select, expand, play out and credit in batches of
 * thirty, and the move picked at the end. A stepping clock makes the time limit exact, and a
 * counting backup lets visit counts be checked against the play-outs that caused them. Further
 * tests cover depth limits, roots that are terminal or have one move, and ties. The search grows
 * the root it is given, so the tests inspect that root afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "mcts/Tree.h"
#include "mcts/selection/LeastVisited.h"
#include "toys/Searches.h"
#include "toys/SteppingClock.h"

namespace mcts::toys {
namespace {

TEST(TreeTest, BatchesOfThirtyAndTheTimeTest) {
    struct Case {
        const char* name;
        std::int64_t microsecondsPerRead;
        std::int64_t timeLimit;
        std::uint32_t maxIterations;
        std::uint64_t expected;
    };
    // The cap rounds up to whole batches: 31 gives 60, and 50000 gives 1667 * 30 = 50010. Time is
    // tested after a batch and must exceed the limit, so 5 ms at 1 ms per read stops after the
    // sixth batch, at 180. A frozen clock never exceeds 0 ms and runs to the cap, while a limit of
    // -1 is exceeded at once.
    const Case cases[] = {
        {"no iterations wanted", 0, 0, 0, 0},
        {"one is a batch", 0, 0, 1, 30},
        {"a batch exactly", 0, 0, 30, 30},
        {"one more is two", 0, 0, 31, 60},
        {"the game's cap", 0, 0, 50000, 50010},
        {"0 ms: one batch", 1, 0, 50000, 30},
        {"0 ms, frozen clock: the cap", 0, 0, 120, 120},
        {"5 ms at 1 ms a batch", 1000, 5, 50000, 180},
        {"the cap before the time", 1000, 5, 90, 90},
        {"no limit", 1000, kNoTimeLimit, 300, 300},
        {"negative limit: one batch", 0, -1, 300, 30},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The clock's state is static, so step and read count would otherwise carry over from the
        // previous row.
        SteppingClock::reset(row.microsecondsPerRead);
        const auto tree = makeTree<TakeNode, SteppingClock>(row.maxIterations, row.timeLimit);
        TakeNode root(TakeAway(15, 2));
        EXPECT_EQ(tree.search(root), row.expected);
        EXPECT_EQ(root.getVisitCount(), row.expected);
        // The clock is read at the start and once per batch.
        EXPECT_EQ(SteppingClock::reads, row.maxIterations == 0 ? 1 : 1 + row.expected / 30);
    }
}

// Counts where each play-out started, then credits it as usual.
struct CountingBackup {
    backpropagation::MaximizeRewardDifference<TakeNode> backup;
    // Keyed by node address, which works because children stay in place while the tree grows. It
    // is a pointer because update() is const, and the map has to outlive the tree.
    std::map<const TakeNode*, unsigned>* starts;

    void update(TakeNode& node, const TakeAway& finalState) const {
        ++(*starts)[&node];
        backup.update(node, finalState);
    }
};

// Every visit of a node is a play-out that started there or below it.
void expectVisitsAreCreditedPlayouts(const TakeNode& node,
                                     const std::map<const TakeNode*, unsigned>& starts) {
    // The map is const, so operator[] is not available, and a node where no play-out started has
    // no entry.
    unsigned credited = starts.contains(&node) ? starts.at(&node) : 0;
    for (std::size_t i = 0; i < node.getChildrenCount(); ++i) {
        const TakeNode& child = node.getChild(i);
        credited += child.getVisitCount();
        // Each play-out credits between 0 and 1, so the reward sum cannot exceed the number of
        // visits.
        EXPECT_LE(child.getReward(), static_cast<float>(child.getVisitCount()));
        EXPECT_GE(child.getReward(), 0.0f);
        expectVisitsAreCreditedPlayouts(child, starts);
    }
    EXPECT_EQ(node.getVisitCount(), credited);
}

TEST(TreeTest, VisitCountsAreTheCreditedPlayouts) {
    for (std::uint32_t iterations : {30u, 300u, 3000u}) {
        SCOPED_TRACE(iterations);
        std::map<const TakeNode*, unsigned> starts;
        const Tree<TakeNode, selection::UpperConfidenceBound<TakeNode>, CountingBackup,
                   selection::SelectMaxChild<TakeNode>>
            tree{.maxIterations = iterations,
                 .timeLimit = kNoTimeLimit,
                 .selection = {},
                 .backpropagation = {.backup = {}, .starts = &starts},
                 .finalSelection = {},
                 .simulation = {}};
        TakeNode root(TakeAway(12, 3));
        EXPECT_EQ(tree.search(root), iterations);
        EXPECT_EQ(root.getVisitCount(), iterations);
        // The root counts visits but collects no reward.
        EXPECT_EQ(root.getReward(), 0.0f);
        expectVisitsAreCreditedPlayouts(root, starts);
    }
}

// How many moves below the node its deepest descendant lies.
std::uint32_t depthBelow(const TakeNode& node) {
    // A node without children has depth 0, and each level above adds one.
    std::uint32_t deepest = 0;
    for (std::size_t i = 0; i < node.getChildrenCount(); ++i)
        deepest = std::max(deepest, 1 + depthBelow(node.getChild(i)));
    return deepest;
}

// A depth limit stops the tree growing there, and the least-visited policy
// then deals a flat search's play-outs out evenly among the root's moves.
TEST(TreeTest, TheDepthLimitKeepsTheTreeThatShallow) {
    using EvenTree = Tree<TakeNode, selection::LeastVisited<TakeNode>,
                          backpropagation::MaximizeRewardDifference<TakeNode>,
                          selection::SelectMaxChild<TakeNode>>;
    // The limit doubles as the expected depth. With 12 stones and takes of up to 3, at least 6
    // remain after two moves, so the limit ends the growth and not the game.
    struct Case {
        std::uint32_t maxDepth;
        const char* why;
    } cases[] = {
        {1, "flat: only the root's moves"},
        {2, "the replies too, nothing below"},
        {kUnlimitedDepth, "unlimited: deeper than that"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const EvenTree tree{.maxIterations = 3000,
                            .timeLimit = kNoTimeLimit,
                            .maxDepth = c.maxDepth,
                            .selection = {},
                            .backpropagation = {},
                            .finalSelection = {},
                            .simulation = {}};
        TakeNode root(TakeAway(12, 3));
        EXPECT_EQ(tree.search(root), 3000u);
        if (c.maxDepth == kUnlimitedDepth) {
            EXPECT_GT(depthBelow(root), 2u);
        } else {
            EXPECT_EQ(depthBelow(root), c.maxDepth);
        }
        ASSERT_EQ(root.getChildrenCount(), 3u);
        // The least-visited policy keeps three children level, so 3000 iterations leave 3000 / 3 =
        // 1000 visits on each, whatever the depth limit.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(root.getChild(i).getVisitCount(), 1000u);
    }
}

// After the first iteration the only child is terminal, so the others pass through it and add
// visits but no nodes. The total of 2 is the root plus that child.
TEST(TreeTest, ASingleLegalMoveIsExpandedOnceAndReturned) {
    const auto tree = makeTree<TakeNode>(300);
    TakeNode root(TakeAway(1, 2));
    tree.search(root);
    EXPECT_EQ(root.getChildrenCount(), 1u);
    EXPECT_EQ(root.getTotalChildrenCount(), 2u);
    EXPECT_EQ(root.getChild(0).getVisitCount(), 300u);
    EXPECT_EQ(tree.computeAction(TakeNode(TakeAway(1, 2))).stones, 1u);
}

// With nothing to select or expand, each iteration credits the root's own state, and simulate()
// hands that state back without making a move.
TEST(TreeTest, ATerminalRootIsPlayedOutAsItIs) {
    const auto tree = makeTree<OutcomeNode>(60);
    OutcomeNode root(Outcomes(2, {}));
    ASSERT_TRUE(root.isTerminal());
    EXPECT_EQ(tree.search(root), 60u);
    EXPECT_EQ(root.getVisitCount(), 60u);
    EXPECT_EQ(root.getChildrenCount(), 0u);
    EXPECT_EQ(tree.simulate(root).getLastAction(), root.getState().getLastAction());
}

// An answer is the action of a root child, so a root left without children has none to give. That
// happens when the game is over and also when the cap is 0, even if legal moves exist.
TEST(TreeTest, SearchesThatLeaveNoChildAreRefused) {
    struct Case {
        const char* reason;
        std::uint32_t maxIterations;
        Outcomes root;
    };
    const Case cases[] = {
        {"a terminal root has no move", 60, Outcomes(2, {})},
        {"no iteration creates no child", 0, Outcomes(2, {{1, 0}, {0, 1}})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        const auto tree = makeTree<OutcomeNode>(row.maxIterations);
        EXPECT_THROW(tree.computeAction(OutcomeNode(row.root)), std::logic_error);
    }
}

TEST(TreeTest, SelectionStopsAtTheFirstNodeWithUntriedMoves) {
    // The cap of 0 plays no part here, since the steps are called directly instead of through
    // search().
    const auto tree = makeTree<TakeNode>(0);
    TakeNode root(TakeAway(10, 2));
    EXPECT_EQ(&tree.select(root), &root);
    // Each call expands one of the root's three moves; only when none is left does select() go
    // down to a child.
    for (int i = 0; i < 3; ++i) {
        tree.fourSteps(root);
    }
    ASSERT_TRUE(root.isExpanded());
    const TakeNode& reached = tree.select(root);
    EXPECT_EQ(reached.getParent(), &root);
    EXPECT_FALSE(reached.isExpanded());
}

TEST(TreeTest, SimulationPlaysToTheEnd) {
    const auto tree = makeTree<TakeNode>(0);
    const TakeNode root(TakeAway(25, 3));
    for (int i = 0; i < 20; ++i) {
        const TakeAway end = tree.simulate(root);
        EXPECT_TRUE(end.isTerminal());
        // The play-out has to work on a copy: the root's state serves later iterations and must
        // still hold its 25 stones.
        EXPECT_EQ(root.getState().getPile(), 25u);
    }
}

class TreeTieTest : public SeededTest {};

TEST_F(TreeTieTest, EqualWinRatesPickTheFirstCreatedChild) {
    // Every outcome scores the same, so the children's win rates are equal and only the order of
    // creation can separate them.
    const Outcomes equal(2, {{1, 0}, {1, 0}, {1, 0}, {1, 0}});
    const auto tree = makeTree<OutcomeNode>(300);
    std::set<unsigned> firsts;
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        ShuffleGenerator::seed(seed);
        OutcomeNode root(equal);
        tree.search(root);
        ASSERT_TRUE(root.isExpanded());
        const unsigned first = root.getChild(0).getAction().outcome;
        EXPECT_EQ(selection::SelectMaxChild<OutcomeNode>{}.select(root), &root.getChild(0));

        // computeAction() builds its own tree, so the seed is set back to give it the same
        // shuffled order as the root searched above.
        ShuffleGenerator::seed(seed);
        EXPECT_EQ(tree.computeAction(OutcomeNode(equal)).outcome, first);
        firsts.insert(first);
    }
    // The tie follows the shuffled order, not the order of the state's moves.
    EXPECT_GT(firsts.size(), 1u);
}

}  // namespace
}  // namespace mcts::toys
