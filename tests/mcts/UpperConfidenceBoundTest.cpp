/*
 * Pins the UCB1 score and the choice built on it, using nodes whose rewards and visits are set by
 * hand instead of by a search. rootWith turns rows of statistics into a root with children; the
 * tests then either score one child directly or let select choose among the children. The root's
 * visit total feeds the exploration term, so it has to agree with the rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mcts/selection/UpperConfidenceBound.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

using Ucb = selection::UpperConfidenceBound<OutcomeNode>;

struct ChildStats {
    // The sum over all visits, not the mean: 3.0 over 4 visits scores as 0.75.
    float reward;
    unsigned visits;
};

// A root with one child per row of stats, visited as often as its children.
OutcomeNode rootWith(const std::vector<ChildStats>& stats) {
    // The four outcomes leave room for four rows. Their zero rewards do not matter, because the
    // statistics are added by hand.
    OutcomeNode root(Outcomes(2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    for (const ChildStats& row : stats) {
        OutcomeNode& child = root.expand();
        child.addReward(row.reward);
        for (unsigned i = 0; i < row.visits; ++i) {
            child.increaseVisitCount();
            root.increaseVisitCount();
        }
    }
    return root;
}

TEST(UpperConfidenceBoundTest, ScoreIsUcb1) {
    struct Case {
        float c;
        ChildStats child;
        unsigned parentVisits;
        float expected;  // r/n + sqrt(c ln N / n), worked out by hand
    };
    const Case cases[] = {
        {2.0f, {3.0f, 4}, 10, 1.8229830f},    // 0.75 + sqrt(0.5 ln 10)
        {2.0f, {0.0f, 1}, 1, 0.0f},           // ln 1 = 0: no exploration
        {2.0f, {1.0f, 1}, 2, 2.1774100f},     // 1 + sqrt(2 ln 2)
        {1.0f, {5.0f, 10}, 100, 1.1786140f},  // 0.5 + sqrt(ln 100 / 10)
        {0.0f, {2.5f, 5}, 1000, 0.5f},        // no exploration at all
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "c=" << row.c << " r=" << row.child.reward
                                        << " n=" << row.child.visits << " N=" << row.parentVisits);
        // The root gets just the child's visits, 4 in the first row, so N is passed to score
        // separately as a logarithm and can be 10.
        const OutcomeNode root = rootWith({row.child});
        const Ucb ucb{.c = row.c};
        const double logVisits =
            std::log(static_cast<double>(static_cast<float>(row.parentVisits)));
        EXPECT_FLOAT_EQ(ucb.score(root.getChild(0), logVisits), row.expected);
    }
}

TEST(UpperConfidenceBoundTest, TheDefaultConstantIsTwo) {
    EXPECT_EQ(Ucb{}.c, 2.0f);
}

TEST(UpperConfidenceBoundTest, ExpandsBeforeChoosing) {
    OutcomeNode root = rootWith({{1.0f, 1}});
    const Ucb ucb;
    // One of four outcomes has a child, so select adds the second and returns it without weighing
    // the first.
    OutcomeNode* chosen = ucb.select(root);
    EXPECT_EQ(root.getChildrenCount(), 2u);
    EXPECT_EQ(chosen, &root.getChild(1));
}

TEST(UpperConfidenceBoundTest, PicksTheLargestScoreAndTheEarlierOnTies) {
    struct Case {
        const char* name;
        std::vector<ChildStats> children;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {"all equal", {{1, 2}, {1, 2}, {1, 2}, {1, 2}}, 0},
        {"better reward", {{1, 2}, {2, 2}, {1, 2}, {1, 2}}, 1},
        {"fewer visits explore", {{6, 10}, {6, 10}, {6, 10}, {1, 2}}, 3},
        {"last two tie", {{0, 3}, {0, 3}, {2, 3}, {2, 3}}, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        OutcomeNode root = rootWith(row.children);
        // With an outcome still open, select would expand instead of comparing scores.
        ASSERT_TRUE(root.isExpanded());
        // In the row with fewer visits N is 32: the first three score 0.6 + sqrt(2 ln 32 / 10),
        // about 1.43, and the last 0.5 + sqrt(2 ln 32 / 2), about 2.36.
        EXPECT_EQ(Ucb{}.select(root), &root.getChild(row.expected));
    }
}

}  // namespace
}  // namespace mcts::toys
