/*
 * Checks the move generator and the move lists a deal builds on it. A tag picks one of two modes:
 * an optimised one that leaves out some combinations, and a complete one. Small hands pin exact
 * lists for both. Random hands and play-outs then compare the modes with each other, canBeat()
 * with the generator's own list, and a deal's possible moves with a slow count over all subsets.
 * The deal tests add what depends on the state: whose turn it is, who has passed, the required
 * opening card and what a play leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "DealFixture.h"
#include "engine/core/Random.h"
#include "engine/tarn/Generator.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::pass;
using testing::play;
using List = std::vector<std::string>;

// Keeps the moves in the order the generator delivers them. An empty collection is the pass.
template <class Tag>
List legalMoves(const std::string& hand, const std::string& table) {
    List out;
    Generator(cards(hand), cards(table))
        .findLegalMoves(
            [&out](CardCollection c) { out.push_back(c.empty() ? "PASS" : getDescription(c)); },
            Tag{});
    return out;
}

TEST(GeneratorTest, OptimisedDeliveryOrder) {
    // On 9c the hand 2s 10c 10d Kc answers with K♣ and 10♣ but not 10♦: below the twos a single
    // has to match the suit, while 2♠ does not. Pairs match by colour, so 9s 9c 9d 9h answers 5s
    // 5c with 9♠ 9♣ and 5d 5h with 9♦ 9♥. A single two can also be beaten by four of a kind.
    struct Case {
        const char* hand;
        const char* table;
        List moves;
    } cases[] = {
        // Leading with one combination: only the whole hand.
        {"5s 5c", "", {"5♠ 5♣"}},
        {"3h 4h 5h 6h", "", {"3♥ 4♥ 5♥ 6♥"}},
        // The per-rank table, mixed pairs only among the twos.
        {"4c Ks Kd Kh 2s 2d",
         "",
         {"4♣", "K♠", "K♦", "K♥", "K♦ K♥", "K♠ K♦ K♥", "2♠", "2♦", "2♠ 2♦"}},
        {"6c 6d 6h 9s", "", {"6♥", "6♦", "6♣", "6♦ 6♥", "6♣ 6♦ 6♥", "9♠"}},
        // A head one suit below the previous head is skipped.
        {"3s 4s 5s 5c", "", {"3♠", "4♠", "5♠", "5♣", "5♠ 5♣"}},
        // Three consecutive pairs are never led by the generator itself.
        {"3s 3d 4c 4h 5s 5c 9h", "", {"3♠", "3♦", "4♣", "4♥", "5♠", "5♣", "5♠ 5♣", "9♥"}},
        {"2s 10c 10d Kc", "9c", {"PASS", "2♠", "K♣", "10♣"}},
        {"2h 7s 7c 7d 7h", "2d", {"PASS", "2♥", "7♠ 7♣ 7♦ 7♥"}},
        {"8d 8h 9s 9c 2d 2h", "5s 5c", {"PASS", "9♠ 9♣", "2♦ 2♥"}},
        {"9s 9c 9d 9h 3d", "5s 5c", {"PASS", "9♠ 9♣"}},
        {"9s 9c 9d 9h 3d", "5d 5h", {"PASS", "9♦ 9♥"}},
        {"2s 2c 2d 2h", "5d 5h", {"PASS", "2♠ 2♣", "2♦ 2♥", "2♠ 2♦", "2♠ 2♥", "2♣ 2♦", "2♣ 2♥"}},
        {"2d 2h 3s", "2s 2c", {"PASS", "2♦ 2♥"}},
        {"9s 9c 9d 9h", "5s 5c 5d", {"PASS", "9♠ 9♣ 9♦"}},
        {"9s 9c 9h 2s 2c 2d", "5s 5c 5d", {"PASS", "2♠ 2♣ 2♦"}},
        {"9s 9c 9d 9h 2s 2c 2d 2h", "5s 5c 5d 5h", {"PASS", "9♠ 9♣ 9♦ 9♥", "2♠ 2♣ 2♦ 2♥"}},
        {"9s 9c 9d 9h", "2s", {"PASS", "9♠ 9♣ 9♦ 9♥"}},
        {"5s 6s 7s 8s 9s 7h 8h 9h", "4s 5s 6s", {"PASS", "7♠ 8♠ 9♠", "6♠ 7♠ 8♠", "5♠ 6♠ 7♠"}},
        {"4s 4d 5d 5h 6s 6c 7d 7h 8s 8c",
         "3s 3d 4c 4h 5s 5c",
         {"PASS", "6♠ 6♣ 7♦ 7♥ 8♠ 8♣", "5♦ 5♥ 6♠ 6♣ 7♦ 7♥", "4♠ 4♦ 5♦ 5♥ 6♠ 6♣"}},
        // Not a combination on the table: only the pass.
        {"9s 9c", "5s 5d", {"PASS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " on " + c.table);
        // Compares vectors, so the right moves in another order fail.
        EXPECT_EQ(legalMoves<find_optimized_tag>(c.hand, c.table), c.moves);
    }
}

// The quick answer to "can this hand beat the table" must be the answer the
// move list gives: every single on the table against random hands under both
// sets, and every table met in random play-outs.
TEST(GeneratorTest, CanBeatAgreesWithTheAnswers) {
    // The slow answer: run the optimised list and see whether it delivers something other than the
    // pass.
    auto answers = [](const Generator& generator) {
        bool found = false;
        generator.findLegalMoves([&found](CardCollection c) { found |= !c.empty(); },
                                 find_optimized_tag{});
        return found;
    };
    std::mt19937_64 draw(5);
    for (RuleSet set : {RuleSet::Strict, RuleSet::Standard}) {
        SCOPED_TRACE(Rules::name(set));
        // 52 singles against 200 hands each make 10,400 checks per rule set.
        for (unsigned id = 0; id < 52; ++id) {
            const CardCollection single = CardCollection::of(Card{id});
            for (unsigned round = 0; round < 200; ++round) {
                // A bit survives the AND of two draws one time in four, which gives about 13
                // cards. The masks drop bits outside the deck and the table's own card, which
                // cannot also be in a hand.
                const CardCollection hand{draw() & draw() & CardCollection::kDeckMask &
                                          ~single.mask};
                const Generator generator(hand, single, set);
                ASSERT_EQ(generator.canBeat(), answers(generator))
                    << getDescription(hand) << " on " << getDescription(single);
            }
        }
        core::random::injectSeed(17);
        for (unsigned deal = 0; deal < 200; ++deal) {
            State state = StateBuilder(PointMode::Casino, Rules{set}).build();
            while (!state.isTerminal()) {
                const CardCollection table = state.getWinningCollection();
                // All four hands are tried, not just the mover's, since the generator is given a
                // hand and a table and knows nothing of turns or passes. An empty table skips the
                // loop, as there is nothing to beat.
                for (unsigned seat = 0; seat < kPlayerCount && !table.empty(); ++seat) {
                    const Generator generator(state.getCollection(seat), table, set);
                    ASSERT_EQ(generator.canBeat(), answers(generator))
                        << getDescription(state.getCollection(seat)) << " on "
                        << getDescription(table);
                }
                state.playRandomMove();
            }
        }
    }
}

TEST(GeneratorTest, OptimisedSequencesFromHeads) {
    // Calls findSequences directly, so the whole-hand shortcut of findLegalMoves does not hide the
    // shorter runs of 3h 4h 5h 6h.
    auto sequences = [](const char* hand) {
        List out;
        Generator(cards(hand))
            .findSequences([&](CardCollection c) { out.push_back(getDescription(c)); },
                           find_optimized_tag{}, Generator::getDefaultSequencePredicate());
        return out;
    };
    // Runs are found from their highest card, the head, going down. 5♠ is one suit below the head
    // 5♣ and is skipped, and 3♠ 4♠ 5♠ is lost with it. In the next case head 6♥ gives two runs and
    // head 5♥ one. The last case shows that a run stops at the ace and takes in no two.
    EXPECT_EQ(sequences("3s 4s 5s 5c"), List{});
    EXPECT_EQ(sequences("3h 4h 5h 6h"), (List{"4♥ 5♥ 6♥", "3♥ 4♥ 5♥ 6♥", "3♥ 4♥ 5♥"}));
    EXPECT_EQ(sequences("Qs Ks As 2s"), (List{"Q♠ K♠ A♠"}));
}

// This mode lists the parts as well as the whole: 5s 5c gives two singles and the pair, where the
// optimised mode gives the pair alone. Four sevens give 4 singles, 2 pairs, 4 triples and the
// four, 11 moves, with no mixed pair such as 7♠ 7♦. A sequence is answered in its own suit and
// length, so 6s 7s 8s 9s on 3s 4s 5s yields two runs of three and not the run of four.
TEST(GeneratorTest, CompleteModeListsEveryCombination) {
    struct Case {
        const char* hand;
        const char* table;
        List moves;
    } cases[] = {
        {"5s 5c", "", {"5♠", "5♣", "5♠ 5♣"}},
        {"3s 4s 5s 5c", "", {"3♠", "4♠", "5♠", "5♣", "5♠ 5♣", "3♠ 4♠ 5♠"}},
        {"7s 7c 7d 7h",
         "",
         {"7♠", "7♣", "7♦", "7♥", "7♠ 7♣", "7♦ 7♥", "7♣ 7♦ 7♥", "7♠ 7♦ 7♥", "7♠ 7♣ 7♥", "7♠ 7♣ 7♦",
          "7♠ 7♣ 7♦ 7♥"}},
        {"2s 2c 2d 2h", "9s 9c 9d 9h", {"PASS", "2♠ 2♣ 2♦ 2♥"}},
        {"2h 7s 7c 7d 7h", "2d", {"PASS", "2♥", "7♠ 7♣ 7♦ 7♥"}},
        {"3s 4s 5s 6s", "4c 5c 6c", {"PASS"}},
        {"3s 4s 5s 6s", "3c 4c 5c 6c", {"PASS"}},
        {"6s 7s 8s 9s", "3s 4s 5s", {"PASS", "7♠ 8♠ 9♠", "6♠ 7♠ 8♠"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " on " + c.table);
        EXPECT_EQ(legalMoves<find_all_tag>(c.hand, c.table), c.moves);
    }
}

// Pairs inside a double sequence may mix colours, as 5♠ 5♥ does here. Three threes make 3 pairs,
// times one pair of fours and one of fives, hence 3 results. Collecting into a set leaves the
// delivery order out of the test.
TEST(GeneratorTest, CompleteDoubleSequencesTryEverySuit) {
    std::set<std::string> found;
    Generator(cards("3s 3c 3d 4s 4c 5s 5h"))
        .findDoubleSequences([&](CardCollection c) { found.insert(getDescription(c)); },
                             find_all_tag{}, Generator::getDefaultDoubleSequencePredicate());
    EXPECT_EQ(found, (std::set<std::string>{"3♠ 3♣ 4♠ 4♣ 5♠ 5♥", "3♠ 3♦ 4♠ 4♣ 5♠ 5♥",
                                            "3♣ 3♦ 4♠ 4♣ 5♠ 5♥"}));
}

// Singles, pairs, triples and fours: the pruned mode offers exactly the
// complete mode's, leading and answering, on many random hands.
TEST(GeneratorTest, BothModesAgreeOnSetsOfOneRank) {
    std::mt19937 random(7);
    std::array<unsigned, 52> deck;
    std::iota(deck.begin(), deck.end(), 0u);
    auto ofOneRank = [](CardCollection c) {
        // Comparing the lowest and highest card is enough, since cards are ordered by rank first.
        // The empty check comes before it, so a pass is not asked for its lowest card.
        return !c.empty() && c.size() <= 4 && c.lowest().isSameRank(c.highest());
    };
    for (int round = 0; round < 2000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        // Sizes run from 2 to 13. The hand takes at most deck[0] to deck[12] and the other hand
        // deck[13] to deck[25], so they share no card.
        const unsigned size = 2 + round % 12;
        CardCollection hand, other;
        for (unsigned i = 0; i < size; ++i)
            hand.insert(Card{deck[i]});
        for (unsigned i = 13; i < 26; ++i)
            other.insert(Card{deck[i]});
        // The empty target stands for leading; the others are one-rank combinations that the other
        // hand could lead.
        std::vector<CardCollection> targets{CardCollection{}};
        Generator(other).findLegalMoves(
            [&](CardCollection c) {
                if (ofOneRank(c))
                    targets.push_back(c);
            },
            find_all_tag{});
        for (CardCollection target : targets) {
            // When the whole hand is one combination, the optimised mode leads just that, so the
            // two modes differ here by design.
            if (target.empty() && Checker::isCombination(hand))
                continue;  // the whole-hand shortcut
            // Sets of masks, because the two modes may deliver the same moves in a different
            // order.
            std::set<std::uint64_t> optimised, complete;
            Generator generator(hand, target);
            generator.findLegalMoves(
                [&](CardCollection c) {
                    if (ofOneRank(c))
                        optimised.insert(c.mask);
                },
                find_optimized_tag{});
            generator.findLegalMoves(
                [&](CardCollection c) {
                    if (ofOneRank(c))
                        complete.insert(c.mask);
                },
                find_all_tag{});
            ASSERT_EQ(optimised, complete)
                << getDescription(hand) << " on " << getDescription(target);
        }
    }
}

// Goes through the State, so turns, passes and the rules of the deal apply on top of what the
// generator finds.
std::vector<std::string> movesOf(const State& state, unsigned seat) {
    std::vector<std::string> out;
    for (const Action& a : state.getLegalMoves(seat))
        out.push_back(a.isPass() ? "PASS" : getDescription(a.getCollection()));
    return out;
}

TEST(FindMovesTest, DealRules) {
    // The opening must hold 3♠; there is no pass.
    State opening = StateBuilder(PointMode::Casino).build();
    const unsigned first = opening.getNextPlayerIndex();
    for (const Action& a : opening.getLegalMoves(first)) {
        EXPECT_TRUE(a.getCollection().contains(cards("3s")));
    }
    // A seat out of turn gets an empty list, not a lone pass.
    EXPECT_TRUE(opening.getLegalMoves((first + 1) % 4).empty());

    // Never leave only twos and fours; emptying the hand is fine.
    State state = deal({"2s 2h 9c", "Kh", "Qd", "Jc"}, 0);
    // 9♣ is absent because it would leave 2♠ 2♥, nothing but twos. 2♠ is allowed, since 9♣ stays
    // in hand with 2♥.
    EXPECT_EQ(movesOf(state, 0), (List{"2♠", "2♥", "2♠ 2♥"}));
    State last = deal({"2s 2h", "Kh", "Qd", "Jc"}, 0);
    EXPECT_EQ(movesOf(last, 0), (List{"2♠ 2♥"}));

    // A seat that passed this round may only pass, even when a bomb round
    // gives it the turn again and it could beat the table.
    State round = deal({"5s 9c", "6s 2h", "7s Kh", "2s 9h"}, 0);
    // Seat 0 plays 5s, seat 1 passes, seat 2 plays 7s, seat 3 plays 2s and seat 0 passes. The turn
    // then comes to seat 1 again; its 2h would beat the 2s, yet its list holds just the pass.
    play(round, "5s");
    pass(round);
    play(round, "7s");
    play(round, "2s");
    pass(round);
    ASSERT_EQ(round.getNextPlayerIndex(), 1u);
    EXPECT_EQ(movesOf(round, 1), List{"PASS"});
    EXPECT_EQ(movesOf(round, 2), List{});  // not its turn
    // getPossibleMoves does not depend on the turn, so seat 2 gets an answer here where
    // getLegalMoves gave none.
    EXPECT_FALSE(round.getPossibleMoves(2).empty());
}

TEST(FindMovesTest, ContinuationOpeningMayBeThreePairs) {
    State state = deal({"3s 3d 4c 4h 5s 5c 9h", "Kh", "Qd", "Jc"}, 0);
    const auto moves = movesOf(state, 0);
    // The optimised generator does not lead these three pairs from the same hand, as the order
    // test shows, so the deal has to add them for its opening. A count of exactly 1 also rules out
    // a duplicate.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "3♠ 3♦ 4♣ 4♥ 5♠ 5♣"), 1);
    // Leading 9h keeps the three pairs in hand, and seat 0 leads again once the others have
    // passed. What changed is that the deal is no longer new, and that alone removes the move.
    play(state, "9h");
    while (!state.isNewRound())
        pass(state);
    const auto later = movesOf(state, 0);
    EXPECT_EQ(std::count(later.begin(), later.end(), "3♠ 3♦ 4♣ 4♥ 5♠ 5♣"), 0);
}

TEST(FindMovesTest, AnOpeningThatCanOnlyLeaveTwosAndFoursIsStillAllowed) {
    State state = deal({"3s 2s 2c 2d 2h 5s 5c 5d 5h 6s 6c 6d 6h", "Kh", "Qd", "Jc"}, 0);
    // 3♠ alone is the one play that holds the required card, as there is no other three and no
    // four to build a sequence. It leaves four twos, four fives and four sixes, which the leftover
    // rule refuses; that rule gives way here so that the opener still has a move.
    state.setRequiredCollection(cards("3s"));
    EXPECT_EQ(movesOf(state, 0), (List{"3♠"}));
}

}  // namespace
}  // namespace engine::tarn

namespace engine::tarn {
namespace {

// Every subset of the hand, kept when the rules allow it: an independent,
// slow count of the complete mode's moves.
std::set<std::uint64_t> everyAllowedSubset(const State& state, unsigned seat) {
    std::set<std::uint64_t> allowed;
    const CardCollection hand = state.getCollection(seat);
    const CardCollection table = state.getWinningCollection();
    const auto cards = getCards<13>(hand);
    // Mask 0 stands for the pass. A seat that has passed has this one answer, whatever it holds.
    if (state.isPassed(seat))
        return {0};
    // Passing needs something on the table; a seat that leads has to play.
    if (!table.empty())
        allowed.insert(0);
    // Each bit of subset picks one card, so a full hand of 13 gives 2^13 - 1 = 8191 plays to try.
    for (std::uint32_t subset = 1; subset < (1u << cards.size()); ++subset) {
        CardCollection play;
        for (unsigned i = 0; i < cards.size(); ++i) {
            if (subset & (1u << i))
                play.insert(cards[i]);
        }
        if (!Checker::isCombination(play))
            continue;
        // Three pairs lead only the opening of a following deal (the first
        // deal's opening must hold 3♠ and is found among the other kinds).
        const bool opensFollowingDeal = state.isNew() && state.getRequiredCollection().empty();
        if (table.empty() && Checker::is3DoiThong(play) && !opensFollowingDeal)
            continue;
        if (!table.empty() && !Checker::isGreaterThan(play, table))
            continue;
        // With no required card this refuses nothing, since the empty set is part of any play.
        if (!play.contains(state.getRequiredCollection()))
            continue;
        // play is part of hand, so the XOR is what would be left. An emptied hand has to get
        // through here, or the last play of a seat would be missing.
        if (Checker::isOnly2AndFoaks(hand ^ play))
            continue;
        allowed.insert(play.mask);
    }
    return allowed;
}

TEST(FindMovesTest, CompleteModeIsEveryAllowedCombination) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        core::random::injectSeed(seed);
        State state = StateBuilder(PointMode::Casino).build();
        // Odd seeds test a first deal, whose opening must hold 3♠. Even seeds play that deal out
        // and test the one that follows, where three pairs may open.
        if (seed % 2 == 0) {
            State finished = state;
            while (!finished.isTerminal())
                finished.playRandomMove();
            state = StateBuilder(PointMode::Casino).setLastState(finished).build();
        }
        while (!state.isTerminal()) {
            const unsigned seat = state.getNextPlayerIndex();
            std::set<std::uint64_t> complete;
            // The hashes are compared with card masks below, so this relies on a play hashing to
            // its mask and a pass to 0.
            for (const Action& a : state.getPossibleMoves(seat))
                complete.insert(a.hash());
            const auto expected = everyAllowedSubset(state, seat);
            // The opening fallback allows what the rules would refuse; it never happens here.
            if (!expected.empty()) {
                ASSERT_EQ(complete, expected)
                    << "seed " << seed << ", hand " << getDescription(state.getCollection(seat))
                    << " on " << getDescription(state.getWinningCollection());
            }
            state.playRandomMove();
        }
    }
}

}  // namespace
}  // namespace engine::tarn
