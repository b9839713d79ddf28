// Random play-outs, as the search plays them, under every rule set and every
// setting of the switches: each move is read back from the hands and checked
// against the checker and the rules of the deal it was made in.
#include <gtest/gtest.h>

#include <algorithm>

#include "DealFixture.h"
#include "engine/core/Random.h"

namespace engine::tarn {
namespace {

std::vector<Rules> everyRules() {
    std::vector<Rules> all;
    for (RuleSet set : {RuleSet::Strict, RuleSet::Standard}) {
        for (unsigned switches = 0; switches < 8; ++switches) {
            Rules rules;
            rules.set = set;
            rules.instantWins = (switches & 1) != 0;
            rules.firstLead3s = (switches & 2) != 0;
            rules.outOnTwos = (switches & 4) != 0;
            all.push_back(rules);
        }
    }
    return all;
}

// The seat's move from `before` to `after`: the cards that left its hand.
CardCollection movePlayed(const State& before, const State& after, unsigned seat) {
    return before.getCollection(seat) - after.getCollection(seat);
}

void expectLegal(const State& before, unsigned seat, CardCollection move) {
    const Rules& rules = before.getRules();
    const CardCollection table = before.getWinningCollection();
    const CardCollection hand = before.getCollection(seat);
    const auto possible = before.getPossibleMoves(seat);
    EXPECT_TRUE(std::any_of(possible.begin(), possible.end(), [move](const Action& a) {
        return a.getCollection() == move;
    })) << getDescription(move);
    if (move.empty()) {
        EXPECT_FALSE(table.empty()) << "a pass on lead";
        return;
    }
    EXPECT_TRUE(hand.contains(move));
    EXPECT_TRUE(move.contains(before.getRequiredCollection()));
    const bool strictOpening =
        rules.set == RuleSet::Strict && table.empty() && Checker::is3DoiThong(move);
    EXPECT_TRUE(Checker::isCombination(move, rules.set) || strictOpening) << getDescription(move);
    if (!table.empty()) {
        EXPECT_TRUE(Checker::isGreaterThan(move, table, rules.set))
            << getDescription(move) << " on " << getDescription(table);
    }
    // Going out on twos only when the rules allow it, or when a lead has
    // nothing else.
    if (!rules.outOnTwos && Checker::goesOutOnTwos(hand, move)) {
        EXPECT_TRUE(table.empty());
        EXPECT_TRUE(Checker::isOnly2AndFoaks(hand)) << getDescription(hand);
    }
}

TEST(RulesPlayoutTest, EveryMoveOfARandomPlayoutIsLegalUnderItsRules) {
    for (const Rules& rules : everyRules()) {
        SCOPED_TRACE(rules.describe());
        engine::core::random::injectSeed(11);
        unsigned instantWins = 0;
        for (unsigned deal = 0; deal < 60; ++deal) {
            State state = StateBuilder(PointMode::Casino, rules).build();
            EXPECT_EQ(state.getRules(), rules);
            EXPECT_EQ(state.getRequiredCollection().empty(), !rules.firstLead3s);
            instantWins += state.getInstantWin() != InstantWin::None;
            unsigned moves = 0;
            while (!state.isTerminal() && moves < 400) {
                const unsigned seat = state.getNextPlayerIndex();
                ASSERT_FALSE(state.getLegalMoves(seat).empty());
                const State before = state;
                state.playRandomMove();
                expectLegal(before, seat, movePlayed(before, state, seat));
                ++moves;
            }
            EXPECT_TRUE(state.isTerminal());
        }
        if (!rules.instantWins) {
            EXPECT_EQ(instantWins, 0u);
        }
    }
}

// A random move is the list's move at one draw below the list's length (no
// draw for a single move), however the move is found: the same seed plays
// the same deal under every rule set.
TEST(RulesPlayoutTest, ARandomMoveIsTheListsMoveAtOneDraw) {
    for (const Rules& rules : everyRules()) {
        SCOPED_TRACE(rules.describe());
        engine::core::random::injectSeed(23);
        core::random::PlayoutGenerator played(rules.code());
        for (unsigned deal = 0; deal < 30; ++deal) {
            State state = StateBuilder(PointMode::Casino, rules).build();
            while (!state.isTerminal()) {
                const unsigned seat = state.getNextPlayerIndex();
                std::vector<Action> list;
                state.findMoves<find_optimized_tag>(
                    seat, [&list](const Action& move) { list.push_back(move); });
                core::random::PlayoutGenerator listed = played;
                const auto pick = list.size() == 1 ? 0 : listed.below(list.size());
                const State before = state;
                state.playRandomMove(seat, played);
                ASSERT_EQ(movePlayed(before, state, seat), list[pick].getCollection())
                    << getDescription(before.getCollection(seat)) << " on "
                    << getDescription(before.getWinningCollection());
                ASSERT_EQ(played, listed);
            }
        }
    }
}

}  // namespace
}  // namespace engine::tarn
