/*
 * Checks the final choice at the root, which goes to the child with the highest reward per visit
 * and, among equals, to the one created first. Rewards and visits are set by hand, so no search
 * runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mcts/selection/SelectMaxChild.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

using Final = selection::SelectMaxChild<OutcomeNode>;

TEST(SelectMaxChildTest, PicksTheBestWinRateAndTheEarlierOnTies) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, unsigned>> children;  // reward, visits
        std::size_t expected;
    };
    // The rates decide: 10/20 = 0.5 loses to 3/4 = 0.75 despite more visits. In the third row the
    // rates are 0, 1 and 1, so index 1 wins as the earlier of the equals.
    const std::vector<Case> cases = {
        {"equal", {{1, 2}, {1, 2}}, 0},
        {"rate, not visits", {{10, 20}, {3, 4}}, 1},
        {"tie after a loser", {{0, 5}, {2, 2}, {1, 1}}, 1},
        {"unvisited counts as zero", {{0, 0}, {0.5f, 2}, {0, 0}}, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Four outcomes leave room for the longest row, which expands three; their scores do not
        // matter as nothing is played out.
        OutcomeNode root(Outcomes(2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
        for (const auto& [reward, visits] : row.children) {
            OutcomeNode& child = root.expand();
            child.addReward(reward);
            for (unsigned i = 0; i < visits; ++i) {
                child.increaseVisitCount();
            }
        }
        EXPECT_EQ(Final{}.select(root), &root.getChild(row.expected));
    }
}

// An empty outcome list gives a root without moves or children, and the answer is null rather than
// an exception.
TEST(SelectMaxChildTest, NoChildNoChoice) {
    OutcomeNode root(Outcomes(2, {}));
    EXPECT_EQ(Final{}.select(root), nullptr);
}

}  // namespace
}  // namespace mcts::toys
