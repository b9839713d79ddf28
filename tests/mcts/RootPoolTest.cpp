#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mcts/parallel/PooledVisits.h"
#include "toys/TakeAway.h"

namespace mcts::toys {
namespace {

// One search's root: "A3 B5" is take 1 visited 3 times, take 2 visited 5 times.
SearchFigures<Take> search(const std::string& root) {
    SearchFigures<Take> figures;
    for (std::size_t i = 0; i + 1 < root.size(); i += 3) {
        const unsigned visits = static_cast<unsigned>(root[i + 1] - '0');
        figures.root.push_back({Take(static_cast<unsigned>(root[i] - 'A' + 1)), visits, 0.5f});
    }
    figures.action = figures.root.empty() ? Take() : figures.root.front().action;
    return figures;
}

TEST(PooledVisitsTest, TheMostVisitsOverAllSearchesWin) {
    struct Case {
        std::vector<std::string> searches;
        unsigned expected;  // stones of the winning take
        const char* why;
    } cases[] = {
        {{"A3 B5"}, 2, "one search: its most visited move"},
        {{"A6 B5", "A1 B5"}, 2, "B has fewer visits in the first search but more in all"},
        {{"A4 B4"}, 1, "a tie keeps the move met first"},
        {{"B2 A2", "A1 B1"}, 2, "met first means in the first search's order"},
        {{"A2", "C3", "B1 C1"}, 3, "moves tried in only some searches still pool"},
    };
    const auto pool = parallel::PooledVisits<Take>::byHash();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<SearchFigures<Take>> searches;
        for (const auto& root : c.searches)
            searches.push_back(search(root));
        EXPECT_EQ(pool.choose(searches).stones, c.expected);
    }
}

TEST(PooledVisitsTest, NothingToPoolIsRefused) {
    const auto pool = parallel::PooledVisits<Take>::byHash();
    EXPECT_THROW(pool.choose({}), std::invalid_argument);            // no search
    EXPECT_THROW(pool.choose({search("")}), std::invalid_argument);  // a search that tried no move
}

}  // namespace
}  // namespace mcts::toys
