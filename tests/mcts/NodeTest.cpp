/*
 * Pins down the tree node's contract on the take-away game: what a root copies from its state, how
 * expansion adds one child per call, and how visits and rewards turn into a win rate. Children are
 * created in a shuffled order, so tests that compare moves either sort them or fix the seed first.
 * Much of the rest guards addresses, because a child points back at its parent and callers hold
 * references to children while the tree grows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "mcts/Node.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

// The order returned is the order of creation, not of stones, so a caller after the plain set of
// moves has to sort it.
std::vector<unsigned> childTakes(const TakeNode& node) {
    std::vector<unsigned> takes;
    for (std::size_t i = 0; i < node.getChildrenCount(); ++i) {
        takes.push_back(node.getChild(i).getAction().stones);
    }
    return takes;
}

// Needs a node that is not terminal: there isExpanded() stays false and the first expand() throws
// std::out_of_range.
void expandAll(TakeNode& node) {
    while (!node.isExpanded()) {
        node.expand();
    }
}

// A root has no parent to read a move from, so its action and seat come from the state's history:
// seat 0 took 2 of 10 stones, which leaves 8.
TEST(NodeTest, RootTakesTheStatesLastMoveAndMover) {
    TakeAway state(10, 3);
    state.applyAction(Take(2));
    const TakeNode root(state);
    EXPECT_TRUE(root.isRoot());
    EXPECT_EQ(root.getParent(), nullptr);
    EXPECT_EQ(root.getPlayerIndex(), 0u);
    EXPECT_EQ(root.getAction().stones, 2u);
    EXPECT_EQ(root.getState().getPile(), 8u);
    EXPECT_EQ(root.getVisitCount(), 0u);
    // Without visits the rate has to be a plain 0; a bare 0/0 would be NaN and compare unequal to
    // everything.
    EXPECT_EQ(root.getWinRate(), 0.0f);
    EXPECT_FALSE(root.isExpanded());
    EXPECT_EQ(root.getChildrenCount(), 0u);
}

TEST(NodeTest, ExpansionCreatesOneChildPerLegalMove) {
    TakeNode root(TakeAway(10, 3));
    // Counts from 1 so that it equals the number of children after the call; the newest child then
    // sits at index made - 1. Ten stones allow takes of 1, 2 and 3, hence three rounds.
    for (std::size_t made = 1; made <= 3; ++made) {
        SCOPED_TRACE(made);
        EXPECT_FALSE(root.isExpanded());
        const TakeNode& child = root.expand();
        EXPECT_EQ(root.getChildrenCount(), made);
        EXPECT_EQ(&child, &root.getChild(made - 1));
        EXPECT_EQ(child.getParent(), &root);
        EXPECT_FALSE(child.isRoot());
        // Credited to the seat that moved, read before the move.
        EXPECT_EQ(child.getPlayerIndex(), root.getState().getNextPlayerIndex());
        EXPECT_EQ(child.getState().getPile(), 10u - child.getAction().stones);
        EXPECT_EQ(child.getState().getLastPlayerIndex(), 0u);
    }
    EXPECT_TRUE(root.isExpanded());
    std::vector<unsigned> takes = childTakes(root);
    // Sorted because creation order is shuffled; equality with {1, 2, 3} then shows that no move
    // was skipped or tried twice.
    std::sort(takes.begin(), takes.end());
    EXPECT_EQ(takes, (std::vector<unsigned>{1, 2, 3}));
}

TEST(NodeTest, ChildrenNeverMoveWhileTheTreeGrows) {
    TakeNode root(TakeAway(20, 2));
    const TakeNode* first = &root.expand();
    first = &root.getChild(0);
    // Adds the other two children while the address of the first is held. If the storage relocated
    // its elements here, that pointer and the parent pointers of any grandchildren would dangle.
    expandAll(root);
    EXPECT_EQ(first, &root.getChild(0));
    EXPECT_EQ(root.getChild(0).getParent(), &root);
}

// Children store their parent's address, so a move has to point them at the new root. The level
// below must come through as well: the grandchild keeps its own address, and its parent is still
// the child found at index 1.
TEST(NodeTest, MovingATreeRepointsItsChildren) {
    TakeNode root(TakeAway(20, 2));
    expandAll(root);
    TakeNode& child = root.getChild(1);
    child.expand();
    const TakeNode* grandchild = &child.getChild(0);

    const TakeNode moved(std::move(root));
    ASSERT_EQ(moved.getChildrenCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(moved.getChild(i).getParent(), &moved);
    }
    EXPECT_EQ(&moved.getChild(1).getChild(0), grandchild);
    EXPECT_EQ(grandchild->getParent(), &moved.getChild(1));
}

// Two stones allow takes of 1 and 2 only, so the third expand() has nothing left to try. An empty
// pile has no move from the start and is refused the same way.
TEST(NodeTest, ExpandingAFullOrTerminalNodeIsOutOfRange) {
    TakeNode full(TakeAway(2, 2));
    full.expand();
    full.expand();
    EXPECT_THROW(full.expand(), std::out_of_range);

    TakeNode terminal(TakeAway(0, 2));
    EXPECT_TRUE(terminal.isTerminal());
    EXPECT_THROW(terminal.expand(), std::out_of_range);
    // A terminal node does not count as expanded, so a false isExpanded() alone does not promise
    // that expand() will succeed; isTerminal() has to be asked too.
    EXPECT_FALSE(terminal.isExpanded());
}

// The bound is the number of children created so far, not the number of legal moves: five stones
// allow three takes, yet index 1 stays out of range after one expansion.
TEST(NodeTest, ChildIndexOutOfRangeIsOutOfRange) {
    TakeNode root(TakeAway(5, 2));
    EXPECT_THROW(root.getChild(0), std::out_of_range);
    root.expand();
    EXPECT_NO_THROW(root.getChild(0));
    EXPECT_THROW(root.getChild(1), std::out_of_range);
}

// The total includes the node itself, so a lone root counts 1, while the widest count looks at
// children and starts at 0. The tree built here has the root, its 3 children, 2 below the first of
// them and 1 below that, 7 in all.
TEST(NodeTest, SubtreeSizeAndWidestNode) {
    TakeNode root(TakeAway(10, 2));
    EXPECT_EQ(root.getTotalChildrenCount(), 1u);
    EXPECT_EQ(root.getMaxChildrenCount(), 0u);
    expandAll(root);
    root.getChild(0).expand();
    root.getChild(0).expand();
    root.getChild(0).getChild(1).expand();
    EXPECT_EQ(root.getTotalChildrenCount(), 1u + 3u + 2u + 1u);
    EXPECT_EQ(root.getMaxChildrenCount(), 3u);
    EXPECT_EQ(root.getChild(0).getMaxChildrenCount(), 2u);
}

TEST(NodeTest, WinRateIsRewardOverVisits) {
    TakeNode root(TakeAway(5, 2));
    root.addReward(1.5f);
    // Reward without visits still gives 0; after two visits the rate is 1.5 / 2 = 0.75.
    EXPECT_EQ(root.getWinRate(), 0.0f);
    root.increaseVisitCount();
    root.increaseVisitCount();
    EXPECT_EQ(root.getVisitCount(), 2u);
    EXPECT_FLOAT_EQ(root.getReward(), 1.5f);
    EXPECT_FLOAT_EQ(root.getWinRate(), 0.75f);
}

TEST(NodeTest, BestChildByScoreKeepsTheEarlierOnTies) {
    TakeNode root(TakeAway(10, 2));
    // With no child to score the result is null, so callers have to check before they dereference
    // it.
    EXPECT_EQ(root.selectBestChild([](const TakeNode&) { return 1.0f; }), nullptr);
    expandAll(root);
    auto byTake = [](const TakeNode& child) {
        return static_cast<float>(child.getAction().stones);
    };
    EXPECT_EQ(root.selectBestChild(byTake)->getAction().stones, 3u);
    // With equal scores a later child must not displace an earlier one, which makes the first
    // created child the answer.
    EXPECT_EQ(root.selectBestChild([](const TakeNode&) { return 0.0f; }), &root.getChild(0));
    const TakeNode& constRoot = root;
    EXPECT_EQ(constRoot.selectBestChild(byTake)->getAction().stones, 3u);
}

class NodeShuffleTest : public SeededTest {};

TEST_F(NodeShuffleTest, TheSeedFixesTheExpansionOrder) {
    std::set<std::vector<unsigned>> orders;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        ShuffleGenerator::seed(seed);
        TakeNode first(TakeAway(10, 2));
        expandAll(first);
        // Seeded again because building the first tree advanced the generator; without this the
        // second tree would go on from a later point in the sequence.
        ShuffleGenerator::seed(seed);
        TakeNode second(TakeAway(10, 2));
        expandAll(second);
        EXPECT_EQ(childTakes(first), childTakes(second));
        // Three moves have six possible orders, and the set keeps the distinct ones seen over the
        // 20 seeds.
        orders.insert(childTakes(first));
    }
    // The untried moves really are shuffled, not taken in the state's order.
    EXPECT_GT(orders.size(), 1u);
}

}  // namespace
}  // namespace mcts::toys
