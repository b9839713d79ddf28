/*
 * Checks two ways of merging the root moves of several searches into one answer: the most visits
 * in total, and the best mean reward in total. Root figures are written as short strings, which
 * search() and searches() turn into the structures the pools read, and each table row names the
 * take that should win. Ties go to the move met first, so the order of searches and of moves
 * within them matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "mcts/parallel/PooledMeans.h"
#include "mcts/parallel/PooledVisits.h"
#include "toys/TakeAway.h"

namespace mcts::toys {
namespace {

// One search's root: "A3 B5" is take 1 visited 3 times and take 2 five times,
// each play-out earning 0.5; "A3=2" gives take 1 a reward sum of 2 instead.
SearchFigures<Take> search(const std::string& root) {
    SearchFigures<Take> figures;
    std::istringstream words(root);
    for (std::string word; words >> word;) {
        // std::stoul stops at the first character that is no digit, so "A3=2" yields 3 visits and
        // leaves the part after '=' to the reward.
        const unsigned visits = static_cast<unsigned>(std::stoul(word.substr(1)));
        const auto equals = word.find('=');
        // The reward is a sum over the visits, not a mean: "B5" becomes 2.5, and "A4=2" has a mean
        // of 0.5.
        const float reward =
            equals == std::string::npos ? 0.5f * visits : std::stof(word.substr(equals + 1));
        // Letters map to stones from 'A' as 1, so 'C' is a take of 3.
        figures.root.push_back({Take(static_cast<unsigned>(word[0] - 'A' + 1)), visits, reward});
    }
    // The search's own answer is simply its first move. In "A3 B5" that is take 1 while 2 is
    // expected, so a pool that relied on this field would fail.
    figures.action = figures.root.empty() ? Take() : figures.root.front().action;
    return figures;
}

std::vector<SearchFigures<Take>> searches(const std::vector<std::string>& roots) {
    std::vector<SearchFigures<Take>> all;
    for (const auto& root : roots)
        all.push_back(search(root));
    return all;
}

struct Case {
    std::vector<std::string> searches;
    unsigned expected;  // stones of the winning take
    const char* why;
};

TEST(RootPoolTest, TheMostVisitsOverAllSearchesWin) {
    // Visits are added per move before comparing: in the second row A has 6 + 1 = 7 and B has 5 +
    // 5 = 10. In the fourth both reach 3, and B wins because it comes first in the first search.
    const Case cases[] = {
        {{"A3 B5"}, 2, "one search: its most visited move"},
        {{"A6 B5", "A1 B5"}, 2, "B has fewer visits in the first search but more in all"},
        {{"A4 B4"}, 1, "a tie keeps the move met first"},
        {{"B2 A2", "A1 B1"}, 2, "met first means in the first search's order"},
        {{"A2", "C3", "B1 C1"}, 3, "moves tried in only some searches still pool"},
        {{"A3=3 B5=0"}, 2, "rewards do not count"},
    };
    const auto pool = parallel::PooledVisits<Take>::byHash();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(pool.choose(searches(c.searches)).stones, c.expected);
    }
}

TEST(RootPoolTest, TheBestMeanOverAllSearchesWins) {
    // Rewards and visits are summed separately and divided once. In the second row A has (4 - 4) /
    // 8 = 0 and B has (0 + 1) / 8 = 0.125, so B wins. The rows with negative sums rule out a
    // running best that starts at 0, and the last needs 0 / 0 to be treated as 0.
    const Case cases[] = {
        {{"A4=2 B4=3"}, 2, "one search: its best mean"},
        {{"A4=4 B4=0", "A4=-4 B4=1"}, 2, "A leads in the first search but not over both"},
        {{"A9=4.5 B1=1"}, 2, "visits do not count, a mean of few play-outs wins too"},
        {{"A2=-1 B2=-1"}, 1, "a tie keeps the move met first"},
        {{"A2=-2 B2=-4"}, 1, "negative rewards: the smaller loss"},
        {{"A2=1", "B2=1.2 A2=1"}, 2, "moves tried in only some searches still pool"},
        {{"A0 B0"}, 1, "no play-outs at all count as a mean of 0"},
    };
    const auto pool = parallel::PooledMeans<Take>::byHash();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(pool.choose(searches(c.searches)).stones, c.expected);
    }
}

// Two kinds of emptiness are covered: no search at all, and one search whose root list is empty.
// Neither holds a move that could be returned.
TEST(RootPoolTest, NothingToPoolIsRefused) {
    const auto visits = parallel::PooledVisits<Take>::byHash();
    const auto means = parallel::PooledMeans<Take>::byHash();
    EXPECT_THROW(visits.choose({}), std::invalid_argument);  // no search
    EXPECT_THROW(visits.choose({search("")}),
                 std::invalid_argument);  // a search that tried no move
    EXPECT_THROW(means.choose({}), std::invalid_argument);
    EXPECT_THROW(means.choose({search("")}), std::invalid_argument);
}

}  // namespace
}  // namespace mcts::toys
