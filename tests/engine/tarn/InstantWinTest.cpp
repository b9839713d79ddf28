// Hands that win as dealt: which they are under each rule set, and how the
// deal they end settles.
#include <gtest/gtest.h>

#include <random>

#include "DealFixture.h"
#include "engine/tarn/DealValidator.h"
#include "engine/tarn/Fragmentor.h"
#include "engine/tarn/InstantWin.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::ids;
using testing::pointChanges;

constexpr const char* kFourTwos = "2s 2c 2d 2h 3s 4s 5c 6c 7d 8h 9s 10s Js";
constexpr const char* kDragon = "3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 3c";
constexpr const char* kSixPairs = "3s 3c 5d 5h 7s 7c 9d 9h Js Jc Kd Kh 2s";
constexpr const char* kSixMixedPairs = "3s 3d 5s 5h 7s 7d 9c 9h Js Jd Ks Kh 2s";
// The pairs run from 3 to 7 without a gap. Some mix colours, as 3s 3d does, yet the hand wins
// under both sets, unlike six mixed pairs.
constexpr const char* kFivePairs = "3s 3d 4c 4h 5s 5c 6d 6h 7s 7h 9c Jd Ks";

// The near misses each lack one thing: the fourth two; the ace of a dragon, which 2h does not
// replace; the sixth pair, as Kd Ah do not match; a fifth pair beside Q, K, A and 2; and the pair
// of sevens that would join 3 to 6 with 8.
TEST(InstantWinTest, HandsUnderEachSet) {
    struct Case {
        const char* hand;
        InstantWin strict;
        InstantWin standard;
    } cases[] = {
        {kFourTwos, InstantWin::FourTwos, InstantWin::FourTwos},
        {kDragon, InstantWin::Dragon, InstantWin::Dragon},
        {kSixPairs, InstantWin::SixPairs, InstantWin::SixPairs},
        // mixed colours pair only under the standard set
        {kSixMixedPairs, InstantWin::None, InstantWin::SixPairs},
        // a four of a kind is two pairs
        {"3s 3c 3d 3h 5d 5h 7s 7c 9d 9h Js Jc Ad", InstantWin::SixPairs, InstantWin::SixPairs},
        {kFivePairs, InstantWin::FiveConsecutivePairs, InstantWin::FiveConsecutivePairs},
        // near misses
        {"2s 2c 2d 3s 4s 5c 6c 7d 8h 9s 10s Js Qd", InstantWin::None, InstantWin::None},
        {"3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd 2h 3c", InstantWin::None, InstantWin::None},
        {"3s 3c 5d 5h 7s 7c 9d 9h Js Jc Kd Ah 2s", InstantWin::None, InstantWin::None},
        {"Qs Qd Kc Kh As Ac 2s 2d Jd 10h 8s 6c 4h", InstantWin::None, InstantWin::None},
        {"3s 3d 4c 4h 5s 5c 6d 6h 8s 8h 9c Jd Ks", InstantWin::None, InstantWin::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(InstantWins::find(cards(c.hand), RuleSet::Strict), c.strict);
        EXPECT_EQ(InstantWins::find(cards(c.hand), RuleSet::Standard), c.standard);
    }
}

// The other seats get the rest of the deck, shuffled until none of them
// wins as dealt too.
std::array<CardCollection, 4> dealAround(CardCollection winnerHand, unsigned winner) {
    // The winner's 13 cards leave 39, just enough for three hands of 13. The winner's hand must
    // have 13 cards: with 14, only 38 would be left and the last read below would run past the
    // end.
    std::vector<unsigned> rest;
    for (unsigned id = 0; id < Card::kCount; ++id) {
        if (!winnerHand.contains(Card{id}))
            rest.push_back(id);
    }
    // The seed is fixed and the generator is made anew on each call, so the same hand and seat
    // give the same deal again with the same standard library.
    std::mt19937 shuffle(5);
    // There is no limit on tries: the loop ends only with a shuffle in which none of the three
    // other hands wins.
    for (;;) {
        std::shuffle(rest.begin(), rest.end(), shuffle);
        std::array<CardCollection, 4> hands;
        hands[winner] = winnerHand;
        bool clean = true;
        // `next` moves on only for dealt seats, so skipping the winner leaves no gap in the use of
        // `rest`.
        for (unsigned seat = 0, next = 0; seat < 4; ++seat) {
            if (seat == winner)
                continue;
            for (unsigned k = 0; k < kHandSize; ++k)
                hands[seat].insert(Card{rest[next++]});
            // Both sets are tried whatever the caller plays under, since a hand such as six mixed
            // pairs wins under one and not the other. The deal then has a single winner under
            // either.
            for (RuleSet set : {RuleSet::Strict, RuleSet::Standard})
                clean = clean && InstantWins::find(hands[seat], set) == InstantWin::None;
        }
        if (clean)
            return hands;
    }
}

// Works out the settlement again from the hands left in the state and compares it with the stored
// points, rankings and events. P must be the point system of the state's mode, because both the
// base and the hand's value depend on it.
template <class P>
void expectSettled(const State& state, unsigned winner, const core::EventList& events) {
    float total = 0;
    for (unsigned seat = 0; seat < 4; ++seat) {
        if (seat == winner)
            continue;
        // Nobody has played, so the seat still holds its full dealt hand and the value can be
        // taken from the final state.
        const float penalty = P::kFreezeBase - Fragmentor<P>::evaluate(state.getCollection(seat));
        EXPECT_FLOAT_EQ(state.getPoints(seat), penalty) << "seat " << seat;
        EXPECT_EQ(state.getRanking(seat), PlayerRanking::Frozen);
        total += penalty;
    }
    // The winner gets exactly what the three others lose, so the four scores add up to zero.
    EXPECT_FLOAT_EQ(state.getPoints(winner), -total);
    EXPECT_EQ(state.getRanking(winner), PlayerRanking::FirstFreezing);
    EXPECT_TRUE(state.isOver());
    // The winner is first without playing a card, so its hand stays whole instead of being empty
    // as after a normal finish.
    EXPECT_EQ(state.getCollection(winner).size(), kHandSize);
    // The order is part of the check. The five 6s match the five point changes read back below:
    // three for the frozen seats and one for the winner before the 5s, then a last one for the
    // winner.
    EXPECT_EQ(ids(events), (std::vector<int>{0, 6, 6, 6, 6, 5, 5, 5, 5, 6, 7}));
    const auto changes = pointChanges(events);
    ASSERT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes[3], std::make_pair(winner, -total));
    // The closing change adds 0, so an instant win brings nothing beyond the penalties.
    EXPECT_EQ(changes[4], std::make_pair(winner, 0.f));
}

// Six hands, two point modes and two winning seats make 24 deals. Six mixed pairs appear only with
// the standard set, as the strict one finds no win in them.
TEST(InstantWinTest, ADealtWinEndsTheDealAndFreezesTheOthers) {
    struct Case {
        const char* hand;
        InstantWin win;
        RuleSet set;
    } cases[] = {
        {kFourTwos, InstantWin::FourTwos, RuleSet::Strict},
        {kDragon, InstantWin::Dragon, RuleSet::Standard},
        {kSixPairs, InstantWin::SixPairs, RuleSet::Strict},
        {kSixMixedPairs, InstantWin::SixPairs, RuleSet::Standard},
        {kFivePairs, InstantWin::FiveConsecutivePairs, RuleSet::Strict},
        {kFivePairs, InstantWin::FiveConsecutivePairs, RuleSet::Standard},
    };
    for (const auto& c : cases) {
        for (PointMode mode : {PointMode::Casino, PointMode::Score}) {
            for (unsigned winner : {0u, 2u}) {
                SCOPED_TRACE(std::string(c.hand) +
                             (mode == PointMode::Casino ? " casino" : " score") + " seat " +
                             std::to_string(winner));
                Rules rules;
                rules.set = c.set;
                rules.instantWins = true;
                const auto hands = dealAround(cards(c.hand), winner);
                core::EventList events;
                // The deal is settled while it is being built, so the events must be collected
                // here; no move follows that could report them.
                const State state =
                    StateBuilder(mode, rules).setCardCollections(hands).build(events);
                EXPECT_EQ(state.getInstantWinner(), winner);
                EXPECT_EQ(state.getInstantWin(), c.win);
                // The template argument has to be chosen by hand to match the mode, which is known
                // only at run time.
                if (mode == PointMode::Casino) {
                    expectSettled<points::CasinoPoints>(state, winner, events);
                } else {
                    expectSettled<points::ScorePoints>(state, winner, events);
                }
                // Stored, the ended deal passes the check of a stored deal:
                // its winner went out holding all its cards.
                const DealVerdict stored = DealValidator::check(state.save());
                // This must stop the test on failure, since the next lines read through
                // `stored.state`.
                ASSERT_TRUE(stored.accepted()) << stored.describe();
                EXPECT_EQ(*stored.state, state);
                EXPECT_EQ(stored.state->getInstantWin(), c.win);
                // The winner leads the next deal, under the same rules.
                const State next = StateBuilder(mode).setLastState(state).build();
                // Compared before instantWins is cleared further down; after that, `rules` no
                // longer describes the finished deal.
                EXPECT_EQ(next.getRules(), rules);
                EXPECT_TRUE(next.getRequiredCollection().empty());
                // Instant wins stay switched on in the next deal and its cards are random, so it
                // may be over at once. The leader is checked only if there is play.
                EXPECT_TRUE(next.isOver() || next.getNextPlayerIndex() == winner);
                // Without the switch the same deal is played.
                rules.instantWins = false;
                const State played = StateBuilder(mode, rules).setCardCollections(hands).build();
                EXPECT_FALSE(played.isOver());
                EXPECT_EQ(played.getInstantWin(), InstantWin::None);
            }
        }
    }
}

// A seat first with all its cards is an instant winner or no deal at all:
// the stored rules must have instant wins and the hand must be one.
TEST(InstantWinTest, AStoredDealEndedAtOnceNeedsTheSwitchAndTheHand) {
    struct Case {
        const char* why;
        const char* rules;
        bool accepted;
    } cases[] = {
        {"as it was stored", "4", true},
        {"stored under rules without instant wins", "0", false},
        {"stored under the standard set without them", "1", false},
    };
    Rules rules;
    rules.instantWins = true;
    const State ended = StateBuilder(PointMode::Casino, rules)
                            .setCardCollections(dealAround(cards(kDragon), 2))
                            .build();
    ASSERT_EQ(ended.getInstantWinner(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Saved anew for each case so that only the rules differ; the cards and the finished
        // ranking stay those of the dragon at seat 2.
        KeyValueMap map = ended.save();
        map["rules"] = c.rules;
        const DealVerdict verdict = DealValidator::check(map);
        EXPECT_EQ(verdict.accepted(), c.accepted) << verdict.describe();
        if (!c.accepted) {
            // The refusal points at the winner's hand, not at the changed rules: without instant
            // wins, a seat that is first while holding 13 cards does not fit.
            EXPECT_EQ(verdict.key, "player_2_collection");
            EXPECT_NE(verdict.reason.find("went out"), std::string::npos) << verdict.describe();
        }
    }
}

// Two winning hands: the first in turn from the opening seat wins.
TEST(InstantWinTest, TheFirstWinnerFromTheOpeningSeatWins) {
    Rules rules;
    rules.instantWins = true;
    // Seats 0 and 1 win as dealt too, so a search from seat 0 would name seat 0. Seat 2 holds 3♠
    // and opens, so the search meets its dragon first.
    const std::array<CardCollection, 4> hands{
        cards("3c 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 5s"),  // a dragon
        cards("2s 2c 2d 2h 4s 5c 6c 7d 8h 9s 10s Jc Qh"),  // four twos
        cards("3s 4d 5h 6s 7c 8d 9c 10c Jd Qd Kc Ad 3h"),  // a dragon, and 3♠: it opens
        cards("4h 6d 7h 8s 9h 10d Jh Qs Ks As Ac 3d 8h"),
    };
    const State state = StateBuilder(PointMode::Casino, rules).setCardCollections(hands).build();
    EXPECT_EQ(state.getInstantWinner(), 2u);
}

}  // namespace
}  // namespace engine::tarn
