// The two rule sets side by side: what a set of cards is, what beats what
// and what chops what, and what a chop pays.
#include <gtest/gtest.h>

#include "DealFixture.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/Generator.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::pass;
using testing::play;

// Just the rule set is changed here, so the other fields of Rules keep their defaults.
Rules standardRules() {
    Rules rules;
    rules.set = RuleSet::Standard;
    return rules;
}

// Each row names the kind a card set has under the strict and the standard rules. The rows where
// the two columns differ show what the standard set loosens: mixed-colour pairs, sequences of
// mixed suits, and runs of four or more consecutive pairs.
TEST(RulesTest, KindsUnderEachSet) {
    struct Case {
        const char* cards;
        const char* strict;
        const char* standard;
    } cases[] = {
        {"5s", "single", "single"},
        {"5s 5d", "none", "pair"},  // colours bind only the strict pairs
        {"5s 5c", "pair", "pair"},
        {"2s 2d", "pair", "pair"},
        {"5s 6s", "none", "none"},
        {"5s 5c 5h", "triple", "triple"},
        {"9s 9c 9d 9h", "four", "four"},
        {"2s 2c 2d 2h", "four", "four"},
        {"9h 10h Jh", "sequence", "sequence"},
        {"3s 4c 5s", "none", "sequence"},  // any suits under the standard set
        {"Qd Kh As", "none", "sequence"},
        {"Ks As 2s", "none", "none"},  // never through the twos
        {"Kd As 2c", "none", "none"},
        {"3s 4c 4d 5s", "none", "none"},
        {"3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah", "none", "sequence"},
        {"3s 3d 4c 4h 5s 5c", "three-pairs", "three-pairs"},
        {"Qs Qc Ks Kc As Ac", "three-pairs", "three-pairs"},
        {"Ks Kc As Ac 2s 2c", "none", "none"},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "none", "four-pairs"},
        {"3s 3c 4s 4c 5s 5c 6s 6c 7d 7h", "none", "five-pairs"},
        {"3s 3c 4s 4c 5s 5c 6s 6c 7d 7h 8s 8h", "none", "six-pairs"},
        {"3s 3c 5s 5c 6s 6c", "none", "none"},
        {"3s 3c 3d 4s 4c 5s", "none", "none"},
        {"", "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        // An empty string gives an empty collection, which must come out as "none" under both sets
        // rather than fail.
        const CardCollection set = cards(c.cards);
        EXPECT_STREQ(kindName(set, RuleSet::Strict), c.strict);
        EXPECT_STREQ(kindName(set, RuleSet::Standard), c.standard);
        // "none" and isCombination have to agree: a set with a kind name is a playable
        // combination, and a set without one is not. Checking both against the same column keeps
        // kindName and isCombination from drifting apart.
        EXPECT_EQ(Checker::isCombination(set, RuleSet::Strict), std::string(c.strict) != "none");
        EXPECT_EQ(Checker::isCombination(set, RuleSet::Standard),
                  std::string(c.standard) != "none");
    }
}

// Rows read as table first, then the answer, while isGreaterThan takes them the other way round.
// For 4s 5c 6d answered by 4d 5d 6h, the highest cards decide: 6♥ outranks 6♦, so the standard set
// accepts it. The strict set refuses, since 4s 5c 6d mixes suits and is no strict sequence.
TEST(RulesTest, BeatingAndChoppingUnderEachSet) {
    struct Case {
        const char* table;
        const char* play;
        // Expected result of isGreaterThan under the strict set. A lone two can be topped across
        // suits and chopped by a four of a kind even here, but a pair of twos cannot be chopped.
        bool strict;
        // Expected result under the standard set, where consecutive pairs chop too. Three pairs
        // take a single two but not a pair of twos; four pairs take both, as well as a four of a
        // kind and three pairs.
        bool standard;
    } cases[] = {
        // singles: the strict set binds the suit, the standard set the card
        {"8h", "9s", false, true},
        {"9c", "10c", true, true},
        {"9h", "9s", false, false},
        {"9s", "9h", false, true},  // same rank, higher suit
        {"As", "2s", true, true},
        {"2d", "2h", true, true},
        {"2h", "2d", false, false},
        // pairs
        {"6c 6h", "7s 7d", false, true},
        {"5s 5c", "7d 7h", false, true},
        {"5s 5c", "7s 7c", true, true},
        {"7s 7d", "7c 7h", false, true},  // highest card 7♥ above 7♦
        {"7c 7h", "7s 7d", false, false},
        {"2c 2d", "2s 2h", true, true},
        // triples, fours
        {"5s 5c 5d", "6s 6c 6h", false, true},
        {"5s 5c 5d", "6s 6c 6d", true, true},
        {"9s 9c 9d 9h", "Js Jc Jd Jh", true, true},
        {"Js Jc Jd Jh", "9s 9c 9d 9h", false, false},
        // sequences
        {"4s 5s 6s", "5h 6h 7h", false, true},
        {"4s 5s 6s", "5s 6s 7s", true, true},
        {"4s 5c 6h", "4d 5d 6s", false, false},  // 6♠ below 6♥
        {"4s 5c 6d", "4d 5d 6h", false, true},
        {"4s 5s 6s", "4s 5s 6s 7s", false, false},  // another length
        // consecutive pairs among themselves
        {"3s 3c 4s 4c 5s 5c", "4s 4d 5c 5h 6s 6c", true, true},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "4s 4c 5s 5c 6s 6c 7s 7c", false, true},
        {"3s 3c 4s 4c 5s 5c", "4s 4c 5s 5c 6s 6c 7s 7c", false, true},  // a chop
        // chops of the standard set
        {"2h", "3s 3c 4s 4c 5s 5c", false, true},
        {"2s 2h", "3s 3c 4s 4c 5s 5c", false, false},
        {"2h", "9s 9c 9d 9h", true, true},
        {"2s 2h", "9s 9c 9d 9h", false, true},
        {"3s 3c 4s 4c 5s 5c", "9s 9c 9d 9h", false, true},
        {"Qs Qc Ks Kc As Ac", "3s 3c 3d 3h", false, true},
        {"2h", "3s 3c 4s 4c 5s 5c 6s 6c", false, true},
        {"2s 2h", "3s 3c 4s 4c 5s 5c 6s 6c", false, true},
        {"As Ac Ad Ah", "3s 3c 4s 4c 5s 5c 6s 6c", false, true},
        {"2s 2c 2d 2h", "3s 3c 4s 4c 5s 5c 6s 6c", false, true},
        {"Qs Qc Ks Kc As Ac", "3s 3c 4s 4c 5s 5c 6s 6c", false, true},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "9s 9c 9d 9h", false, false},
        {"2s 2c 2d", "9s 9c 9d 9h", false, false},  // a triple of twos is never chopped
        {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", "2s 2c 2d 2h", false, false},
        {"9h", "3s 3c 4s 4c 5s 5c", false, false},  // only twos are chopped
        {"9s 9c 9d 9h", "3s 3c 4s 4c 5s 5c", false, false},
        {"", "5s", false, false},
    };
    for (const auto& c : cases) {
        // The trace shows the table, then the answer, so a failing row can be found without
        // counting.
        SCOPED_TRACE(std::string(c.table) + " <- " + c.play);
        const CardCollection table = cards(c.table);
        const CardCollection play = cards(c.play);
        // The last row pins an edge that callers must handle: against an empty table the result is
        // false, even for a valid single. Leading a round therefore needs its own test for an
        // empty table.
        EXPECT_EQ(Checker::isGreaterThan(play, table, RuleSet::Strict), c.strict);
        EXPECT_EQ(Checker::isGreaterThan(play, table, RuleSet::Standard), c.standard);
        // Leaving out the rule set must mean the strict one, so callers that pass two arguments
        // keep the strict behaviour.
        EXPECT_EQ(Checker::isGreaterThan(play, table, RuleSet::Strict),
                  Checker::isGreaterThan(play, table));
    }
}

// The generator offers exactly what the checker accepts: every combination
// of the hand that beats the table, in both modes, and in the optimised
// mode at least one play of every kind, size and top card the complete mode
// has.
TEST(RulesTest, StandardGeneratorAgreesWithTheChecker) {
    // Thirteen-card hands chosen for overlap: pairs that also form runs, a twelve-card sequence
    // next to a two, a four of a kind inside a run of pairs, and four pairs together with four
    // twos.
    const char* hands[] = {
        "3s 3d 4c 4h 5s 5c 6d 9h 9s 2h 2s Ks As",
        "3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 2c",
        "7s 7c 7d 7h 8s 8d 9c 9h 10s 10d Jd Qh 2d",
        "5s 5c 6s 6c 7s 7c 8s 8c 2s 2c 2d 2h Ah",
    };
    // The tables run from an empty one, where the hand leads, through singles, pairs, a triple, a
    // four and sequences to three and four pairs. They are not dealt apart from the hands: 2d is
    // both a table and a card of the third hand. That does no harm, as the test just compares
    // generator and checker.
    const char* tables[] = {
        "",
        "4d",
        "2d",
        "3c 3h",
        "2c 2d",
        "6s 6c 6h",
        "3s 3c 3d 3h",
        "4s 5s 6s",
        "3c 4d 5h 6s",
        "3c 3h 4c 4d 5d 5h",
        "3c 3h 4c 4d 5d 5h 6s 6c",
    };
    for (const char* handText : hands) {
        for (const char* tableText : tables) {
            SCOPED_TRACE(std::string(handText) + " on " + tableText);
            const CardCollection hand = cards(handText);
            const CardCollection table = cards(tableText);
            // Both modes run on the same hand and table, and their moves are kept in the order the
            // generator reports them.
            std::vector<CardCollection> all;
            std::vector<CardCollection> optimised;
            // The tag argument picks the mode, and the callback receives one collection per move.
            // A fresh Generator is built for the second mode, so nothing carries over from the
            // first.
            Generator(hand, table, RuleSet::Standard)
                .findLegalMoves([&](CardCollection c) { all.push_back(c); }, find_all_tag{});
            Generator(hand, table, RuleSet::Standard)
                .findLegalMoves([&](CardCollection c) { optimised.push_back(c); },
                                find_optimized_tag{});
            // With cards on the table a pass is legal, and the generator must report it first as
            // an empty collection. On an empty table no pass is expected, so index 0 is checked
            // like the other moves.
            const bool answering = !table.empty();
            for (const auto& list : {all, optimised}) {
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const CardCollection c = list[i];
                    if (answering && i == 0) {
                        EXPECT_TRUE(c.empty());
                        continue;
                    }
                    // Soundness: what is offered must lie in the hand, form a combination and,
                    // when answering, beat the table.
                    EXPECT_TRUE(hand.contains(c)) << getDescription(c);
                    EXPECT_TRUE(Checker::isCombination(c, RuleSet::Standard)) << getDescription(c);
                    if (answering) {
                        EXPECT_TRUE(Checker::isGreaterThan(c, table, RuleSet::Standard))
                            << getDescription(c);
                    }
                }
            }
            if (!answering && Checker::isCombination(hand, RuleSet::Standard))
                continue;  // the whole hand alone
            // Coverage: the optimised list may drop moves, but not a whole class of them. With 3♠
            // 3♦ in hand and an empty table, some pair of threes has to remain, though not one for
            // every choice of suits.
            for (const CardCollection c : all) {
                if (c.empty())
                    continue;
                // The size is compared first, and c is not empty here, so the empty pass drops out
                // before highest() is asked of it.
                const bool covered = std::any_of(optimised.begin(), optimised.end(), [&](auto o) {
                    return o.size() == c.size() && o.highest().rank() == c.highest().rank() &&
                           !o.empty() &&
                           std::string(kindName(o, RuleSet::Standard)) ==
                               kindName(c, RuleSet::Standard);
                });
                EXPECT_TRUE(covered) << getDescription(c);
            }
        }
    }
}

// A chop pays at the end of its round, as twos chopped by four-of-a-kinds
// do: the chopped seat pays what the round's chopped combinations are worth.
TEST(RulesTest, StandardChopsSettleAtTheEndOfTheRound) {
    struct Case {
        const char* name;
        // The hands leave every seat at least one card after its moves. Nobody plays out, so place
        // points cannot mix with the chop payments.
        std::array<std::string, 4> hands;
        std::vector<const char*> moves;  // seat 0 first, then in turn; "" passes
        // The last chopped seat pays for the whole chain. In the third case 2♥ counts 2 and the
        // three pairs 3.5, so seat 1 pays 5.5 to seat 2 and seat 0 pays nothing.
        std::array<float, 4> points;     // casino
    } cases[] = {
        {"three pairs chop a two",
         {"2h Kd 10c", "3s 3c 4s 4c 5s 5c Kh", "Qd Ah", "Qh Qs"},
         {"2h", "3s 3c 4s 4c 5s 5c", "", "", ""},
         {-2, 2, 0, 0}},
        {"a four of a kind chops a pair of twos",
         {"2s 2h Kd 10c", "9s 9c 9d 9h Kh", "Qd Ah", "Qh Qs"},
         {"2s 2h", "9s 9c 9d 9h", "", "", ""},
         {-2.5, 2.5, 0, 0}},
        {"a four of a kind chops three pairs that chopped a two",
         {"2h Kd 10c", "3s 3c 4s 4c 5s 5c Kh", "9s 9c 9d 9h Qd Ah", "Qh Qs"},
         {"2h", "3s 3c 4s 4c 5s 5c", "9s 9c 9d 9h", "", "", ""},
         {0, -5.5, 5.5, 0}},
        {"four pairs chop a four of a kind that chopped a two",
         {"2h Kd 10c", "Js Jc Jd Jh Kh", "Qd Ah", "6s 6c 7s 7c 8s 8c 9s 9c Qh"},
         {"2h", "Js Jc Jd Jh", "", "6s 6c 7s 7c 8s 8c 9s 9c", "", "", ""},
         {0, -5.5, 0, 5.5}},
        {"a higher pair of twos chops nothing",
         {"2s 2c Kd 10c", "2d 2h Kh", "Qd Ah", "Qh Qs"},
         {"2s 2c", "2d 2h", "", "", ""},
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seat 0 leads in each case, and casino points are used because the expected values are in
        // that scale.
        State state = deal(c.hands, 0, PointMode::Casino, standardRules());
        for (const char* move : c.moves) {
            // Passes skip the check, since an empty collection beats nothing.
            if (*move != 0) {
                // The opening move meets an empty winning collection, for which isGreaterThan
                // returns false, so that case is let through first. The check has to run before
                // play, which changes the winning collection.
                EXPECT_TRUE(state.getWinningCollection().empty() ||
                            Checker::isGreaterThan(cards(move), state.getWinningCollection(),
                                                   RuleSet::Standard))
                    << move;
            }
            play(state, move);
        }
        // The move lists end with just enough passes to close the round, and the points are read
        // after that because the chop settles there. In the fourth case seat 2 passes twice,
        // before and after the four pairs, as the chop lets it be asked again.
        EXPECT_TRUE(state.isNewRound());
        for (unsigned seat = 0; seat < 4; ++seat)
            EXPECT_FLOAT_EQ(state.getPoints(seat), c.points[seat]) << "seat " << seat;
    }
}

}  // namespace
}  // namespace engine::tarn
