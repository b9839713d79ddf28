// The computer seats never read the cards they cannot see: positions that
// differ only in how those cards are split among the other seats (hand sizes
// kept), and in the marks that only those hands could tell, give the same
// search, figure for figure, and the same move at every level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/Difficulty.h"
#include "mcts/ShuffleGenerator.h"

namespace engine::tarn {
namespace {

constexpr std::uint32_t kSearchSeed = 20261224;

// A seeded deal after some random moves (and on until the mover has a
// choice, since a lone move is not searched): passes, rounds and points as a
// deal really has them.
State positionAfter(std::uint64_t dealSeed, int moves, const Rules& rules = {}) {
    core::random::injectSeed(dealSeed);
    State state = StateBuilder(PointMode::Casino, rules).build();
    for (int i = 0; i < moves && !state.isTerminal(); ++i)
        state.playRandomMove();
    while (!state.isTerminal() && onlyMove(state))
        state.playRandomMove();
    return state;
}

// The same deal with the cards the mover cannot see split again among the
// same seats (each keeping its count, the split reversed), and every such
// seat's mark of a pass on a beatable table flipped: through the saved map,
// as a position file would give it.
State resplit(const State& state) {
    const unsigned mover = state.getNextPlayerIndex();
    CardCollection unseen;
    std::vector<unsigned> seats;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (seat != mover && !state.getCollection(seat).empty()) {
            unseen |= state.getCollection(seat);
            seats.push_back(seat);
        }
    }
    const auto cards = getCards<52>(unseen);
    KeyValueMap map = state.save();
    std::size_t next = cards.size();
    for (unsigned seat : seats) {
        CardCollection hand;
        for (unsigned k = 0; k < state.getCollection(seat).size(); ++k)
            hand.insert(cards[--next]);
        const std::string prefix = "player_" + std::to_string(seat) + "_";
        save(map, prefix + "collection", hand);
        save(map, prefix + "should_compensate", !state.getPlayerState(seat).shouldCompensate());
    }
    State other;
    EXPECT_TRUE(other.load(map));
    return other;
}

struct Search {
    Action chosen;
    std::vector<mcts::SearchFigures<Action>> figures;
};

Search searchSeeded(const State& state, int level) {
    Parameter parameter = Parameter::forLevel(level, Parameter::kNoTimeLimit);
    mcts::ShuffleGenerator::seed(kSearchSeed);
    Search search;
    search.chosen = searchMove(state, parameter, &search.figures);
    mcts::ShuffleGenerator::useRandomDevice();
    return search;
}

void expectSameSearch(const Search& a, const Search& b) {
    EXPECT_EQ(a.chosen, b.chosen);
    ASSERT_EQ(a.figures.size(), b.figures.size());
    for (std::size_t i = 0; i < a.figures.size(); ++i) {
        SCOPED_TRACE("search " + std::to_string(i));
        const auto& x = a.figures[i];
        const auto& y = b.figures[i];
        EXPECT_EQ(x.action, y.action);
        EXPECT_EQ(x.worker, y.worker);
        EXPECT_EQ(x.iterations, y.iterations);
        EXPECT_EQ(x.nodes, y.nodes);
        EXPECT_EQ(x.widestNode, y.widestNode);
        EXPECT_EQ(x.chosenVisits, y.chosenVisits);
        EXPECT_EQ(x.chosenWinRate, y.chosenWinRate);
        ASSERT_EQ(x.root.size(), y.root.size());
        for (std::size_t k = 0; k < x.root.size(); ++k) {
            EXPECT_EQ(x.root[k].action, y.root[k].action);
            EXPECT_EQ(x.root[k].visits, y.root[k].visits);
            EXPECT_EQ(x.root[k].reward, y.root[k].reward);
        }
    }
}

TEST(FairPlayTest, HiddenCardsNeverChangeTheSearch) {
    struct Case {
        std::uint64_t dealSeed;
        int moves;
        const char* what;
    } cases[] = {
        {7, 0, "the opening lead"},
        {11, 9, "answering in the first rounds"},
        {23, 30, "late in the deal, some seats short"},
    };
    // Under either rule set: the standard one searches other moves.
    for (const auto& c : cases) {
        for (RuleSet set : {RuleSet::Strict, RuleSet::Standard}) {
            Rules rules;
            rules.set = set;
            const State state = positionAfter(c.dealSeed, c.moves, rules);
            ASSERT_FALSE(state.isTerminal()) << c.what;
            const State other = resplit(state);
            ASSERT_NE(state, other) << c.what << ": nothing hidden to split differently";
            EXPECT_EQ(other.getRules(), rules);
            for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
                SCOPED_TRACE(std::string(c.what) + ", " + std::string(Rules::name(set)) +
                             ", level " + std::to_string(level));
                const Search first = searchSeeded(state, level);
                EXPECT_EQ(first.figures.size(), Parameter::forLevel(level, 1).threadCount *
                                                    Parameter::forLevel(level, 1).searchCount);
                expectSameSearch(first, searchSeeded(other, level));
            }
        }
    }
}

// The seed is what makes the figures repeat; without the hidden cards
// changing, a second seeded run is the same search too, and another seed is
// not (else the check above would prove nothing).
TEST(FairPlayTest, TheSearchSeedRepeatsASearch) {
    const State state = positionAfter(11, 9);
    const Search first = searchSeeded(state, 3);
    expectSameSearch(first, searchSeeded(state, 3));
    Parameter parameter = Parameter::forLevel(3, Parameter::kNoTimeLimit);
    mcts::ShuffleGenerator::seed(kSearchSeed + 1);
    std::vector<mcts::SearchFigures<Action>> figures;
    searchMove(state, parameter, &figures);
    mcts::ShuffleGenerator::useRandomDevice();
    bool anyDifference = false;
    for (std::size_t i = 0; i < figures.size(); ++i)
        anyDifference |= figures[i].nodes != first.figures[i].nodes ||
                         figures[i].chosenWinRate != first.figures[i].chosenWinRate;
    EXPECT_TRUE(anyDifference);
}

}  // namespace
}  // namespace engine::tarn
