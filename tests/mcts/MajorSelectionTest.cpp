#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mcts/parallel/MajorSelection.h"
#include "toys/TakeAway.h"

namespace mcts::toys {
namespace {

std::vector<Take> votes(const std::string& letters) {
    std::vector<Take> list;
    for (char letter : letters) {
        list.push_back(Take(static_cast<unsigned>(letter - 'A' + 1)));
    }
    return list;
}

TEST(MajorSelectionTest, TheMostVotesWinAndTheFirstSuchElementIsReturned) {
    struct Case {
        std::string list;  // one letter a vote: A is take 1, B take 2, ...
        std::size_t expected;
    };
    const Case cases[] = {
        {"BCAABACABCA", 2},              // A five times, B and C three times each: the first A
        {"AAAAABBBCCC", 0}, {"CBA", 0},  // all tied: the earliest first vote
        {"BAAB", 0},                     // tie between B and A: B came first
        {"ABB", 1},         {"D", 0},
    };
    const auto vote = parallel::MajorSelection<Take>::byHash();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.list);
        const std::vector<Take> list = votes(row.list);
        EXPECT_EQ(&vote.choose(list), &list[row.expected]);
    }
}

TEST(MajorSelectionTest, TheGivenEqualityDecidesWhatCountsAsOne) {
    // Odd and even takes count as two parties.
    const parallel::MajorSelection<Take> parity{
        .hash = [](const Take& take) { return std::size_t{take.stones % 2}; },
        .equal = [](const Take& a, const Take& b) { return a.stones % 2 == b.stones % 2; }};
    const std::vector<Take> list = votes("ABDFC");  // takes 1 2 4 6 3: three even
    EXPECT_EQ(&parity.choose(list), &list[1]);
}

TEST(MajorSelectionTest, AnEmptyListHasNoWinner) {
    const auto vote = parallel::MajorSelection<Take>::byHash();
    EXPECT_THROW(vote.choose({}), std::invalid_argument);
}

}  // namespace
}  // namespace mcts::toys
