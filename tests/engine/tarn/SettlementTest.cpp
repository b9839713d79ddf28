/*
 * Plays small hand-built deals through to the end of a round or a game and checks who pays whom. A
 * deal sets the four hands, the leading seat and the point mode; play and pass then act in turn
 * order without naming a seat, so the sequence of calls has to match the seats. Results are read
 * from the state's points and rankings and from the event list that the calls append to. The last
 * test leaves the state out and gives card sets straight to the two valuers, one for chopped
 * combinations and one for leftover hands.
 */
#include <gtest/gtest.h>

#include "DealFixture.h"
#include "engine/tarn/Evaluator.h"
#include "engine/tarn/Fragmentor.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::ids;
using testing::pass;
using testing::play;
using testing::pointChanges;
using Changes = std::vector<std::pair<unsigned, float>>;

// Gathers the four totals so that one comparison covers every seat. Exact equality works because
// the expected amounts are multiples of a half, which a float holds exactly.
std::array<float, 4> pointsOf(const State& state) {
    return {state.getPoints(0), state.getPoints(1), state.getPoints(2), state.getPoints(3)};
}

// Three seats hold a single card and play out in order, which leaves seat 3 with the hand under
// test. In casino mode the second hand gives seat 2 -1 + 5.5 = 4.5 and seat 3 -2 - 5.5 = -7.5;
// score mode counts the same cards double, 11.
TEST(SettlementTest, PlacePointsInBothModes) {
    struct Case {
        PointMode mode;
        const char* last;
        std::array<float, 4> points;
    } cases[] = {
        {PointMode::Casino, "9h 10d", {2, 1, -1, -2}},
        {PointMode::Score, "9h 10d", {3, 2, 1, 0}},
        // The last seat pays its twos and fours to the third: 2♥ = 2, four 9s = 3.5.
        {PointMode::Casino, "2h 9s 9c 9d 9h", {2, 1, -1 + 5.5f, -2 - 5.5f}},
        {PointMode::Score, "2h 9s 9c 9d 9h", {3, 2, 1 + 11, 0 - 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        State state = deal({"3s", "4s", "5s", c.last}, 0, c.mode);
        core::EventList events;
        play(state, "3s", &events);
        pass(state, &events);
        pass(state, &events);
        pass(state, &events);
        play(state, "4s", &events);
        pass(state, &events);
        pass(state, &events);
        // Earlier events are dropped so that the count below covers the final play alone.
        events.clear();
        play(state, "5s", &events);
        EXPECT_TRUE(state.isOver());
        EXPECT_EQ(pointsOf(state), c.points);
        const auto appended = ids(events);
        // The game must be reported as over once, although the last play also settles places and
        // leftover cards.
        EXPECT_EQ(std::count(appended.begin(), appended.end(), int{kGameOverEvent}), 1);
        EXPECT_EQ(state.getRanking(3), PlayerRanking::Fourth);
    }
}

// Thirteen cards still in hand when someone plays out make a seat frozen; the two-card seats in
// these tests have not played either, yet are not frozen. Each of these hands holds one two, of a
// different suit, so each penalty is a different amount.
const char* kThirteenA = "4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s 3c";
const char* kThirteenB = "4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2c 3d";
const char* kThirteenC = "4d 5d 6d 7d 8d 9d 10d Jd Qd Kd Ad 2d 3h";

TEST(SettlementTest, OneFrozenSeatPaysTheWinner) {
    State state = deal({"3s", kThirteenA, "4h 5h", "6h 7h"}, 0);
    core::EventList events;
    play(state, "3s", &events);
    // 2♠ is worth 0.5: the frozen seat pays 4.5.
    EXPECT_EQ(pointsOf(state), (std::array<float, 4>{4.5f, -4.5f, 0, 0}));
    EXPECT_EQ(state.getRanking(0), PlayerRanking::FirstFreezing);
    EXPECT_EQ(pointChanges(events), (Changes{{1, -4.5f}, {0, 4.5f}, {0, 0.f}}));
    EXPECT_FALSE(state.isOver());
    // A frozen seat takes no place in the ranking, so second place is still open for seats 2 and
    // 3, who play on.
    EXPECT_EQ(state.getNextRanking(), 2u);
}

TEST(SettlementTest, TwoFrozenSeatsEachPayTheirOwn) {
    State state = deal({"3s", kThirteenA, kThirteenB, "6h 7h"}, 0);
    play(state, "3s");
    // 4 + 0.5 for 2♠; 4 + 1 for 2♣; the last seat becomes second at once.
    EXPECT_EQ(pointsOf(state), (std::array<float, 4>{9.5f, -4.5f, -5, 1}));
    // With seats 1 and 2 frozen, seat 3 has no opponent left. It takes second place and its one
    // point without playing.
    EXPECT_EQ(state.getRanking(3), PlayerRanking::Second);
    EXPECT_TRUE(state.isOver());
}

TEST(SettlementTest, AFrozenSeatThatCouldHaveBeatenPaysForAll) {
    // Seat 2 passes on 9♥ although it holds 10♥; seat 1 cannot beat it.
    State state = deal({"3s 9h", "4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 3c 4c",
                        "5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2c 10h 3d", "6h 7h"},
                       0);
    // Under the default rules a single must be answered in its own suit, so 10♥ beats 9♥ while
    // seat 1's spades and clubs do not.
    play(state, "9h");
    pass(state);  // seat 1: nothing beats 9♥
    pass(state);  // seat 2 holds 10♥: should_compensate
    pass(state);
    EXPECT_TRUE(state.getPlayerState(2).shouldCompensate());
    EXPECT_FALSE(state.getPlayerState(1).shouldCompensate());
    // The mark from the earlier round still counts when seat 0 plays out in this one.
    play(state, "3s");
    EXPECT_EQ(state.getRanking(1), PlayerRanking::Frozen);
    EXPECT_EQ(state.getRanking(2), PlayerRanking::FrozenPayer);
    // Seat 2 pays both penalties: 4, and 4 + 1 for its 2♣.
    EXPECT_EQ(pointsOf(state), (std::array<float, 4>{9, 0, -9, 1}));
    // Seat 0 won, yet the first-player index names the seat that paid for the others.
    EXPECT_EQ(state.getFirstPlayerIndex(), 2u);
}

TEST(SettlementTest, FreezingEveryoneProducesEventsInOrder) {
    // Each penalty is 4 plus the worth of the hand's two: 5.5 with 2♦, 5 with 2♣ and 4.5 with 2♠,
    // which makes the winner's 15.
    State state = deal({"3s", kThirteenA, kThirteenB, kThirteenC}, 0);
    core::EventList events;
    play(state, "3s", &events);
    EXPECT_EQ(ids(events), (std::vector<int>{3, 6, 6, 6, 5, 5, 5, 6, 5, 6, 7}));
    // Frozen seats in the order 3, 2, 1; then the winner's gain and a zero change.
    EXPECT_EQ(pointChanges(events), (Changes{{3, -5.5f}, {2, -5}, {1, -4.5f}, {0, 15}, {0, 0}}));
    EXPECT_EQ(state.getRanking(0), PlayerRanking::FirstFreezing);
}

TEST(SettlementTest, ChopsPayTheWholeRound) {
    // 2♥ (2) is chopped by four 6s, which are chopped by four 9s (3.5): seat 1 pays 5.5 to seat 2.
    State state = deal({"2h 3h", "6s 6c 6d 6h 4d", "9s 9c 9d 9h 5d", "Kc Qd"}, 0);
    core::EventList events;
    play(state, "2h", &events);
    play(state, "6s 6c 6d 6h", &events);
    play(state, "9s 9c 9d 9h", &events);
    // The worth of the chopped cards is held here while the round runs: 2 for 2♥ plus 3.5 for the
    // four 6s. No seat's points move until the three passes end the round, which also sets this
    // back to zero.
    EXPECT_EQ(state.getAccumulatedPoints(), 5.5f);
    pass(state, &events);
    pass(state, &events);
    pass(state, &events);
    EXPECT_EQ(pointsOf(state), (std::array<float, 4>{0, -5.5f, 5.5f, 0}));
    EXPECT_EQ(pointChanges(events), (Changes{{1, -5.5f}, {2, 5.5f}}));
    EXPECT_EQ(state.getAccumulatedPoints(), 0.f);
}

TEST(SettlementTest, ChopOfASingleTwo) {
    struct Case {
        const char* chopped;  // seat 0's hand
        float seat0;
        float seat1;
    } cases[] = {
        {"2h 3h", -2, 2}, {"2h", 2, 0},  // seat 0 played out (first place): nothing is paid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chopped);
        State state = deal({c.chopped, "6s 6c 6d 6h 4d", "Ks", "Kc Qd"}, 0);
        play(state, "2h");
        play(state, "6s 6c 6d 6h");
        // The number of passes depends on whether seat 0 is still in the game, so the loop runs
        // until the round closes.
        while (!state.isNewRound())
            pass(state);
        // In the second case the 2 points are the place points for finishing first, not a chop
        // payment.
        EXPECT_EQ(state.getPoints(0), c.seat0);
        EXPECT_EQ(state.getPoints(1), c.seat1);
    }
}

TEST(SettlementTest, ARoundEndingOnTwosPaysNothing) {
    // 2♥ beats 2♠ as a higher card, which is no chop, so nothing accumulates and ending the round
    // moves no points.
    State state = deal({"2s 3h", "2d 2h 4d", "2c 5d", "Kc Qd"}, 0);
    play(state, "2s");
    play(state, "2h");
    while (!state.isNewRound())
        pass(state);
    EXPECT_EQ(pointsOf(state), (std::array<float, 4>{0, 0, 0, 0}));
}

// The same cards can be worth different amounts as a chopped combination and as leftovers. Three
// twos cannot be chopped and count 0, but left in hand they pay 0.5 + 1 + 1.5 = 3. Four twos chop
// as one four for 3.5, but are left over as single twos for 5.
TEST(SettlementTest, ChopAndLeftoverValues) {
    struct Case {
        const char* cards;
        float casinoChop;
        float scoreChop;
        float casinoLeftover;
    } cases[] = {
        {"2s", 0.5f, 1, 0.5f},
        {"2h", 2, 4, 2},
        {"2s 2h", 2.5f, 5, 2.5f},
        {"2s 2c 2d", 0, 0, 3},
        {"2s 2c 2d 2h", 3.5f, 7, 5},
        {"7s 7c 7d 7h", 3.5f, 7, 3.5f},
        {"Ks", 0, 0, 0},
        {"", 0, 0, 0},
        {"2s 2d 7s 7c 7d 7h 9c", 0, 0, 0.5f + 1.5f + 3.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(Evaluator<points::CasinoPoints>::evaluate(cards(c.cards)), c.casinoChop);
        EXPECT_EQ(Evaluator<points::ScorePoints>::evaluate(cards(c.cards)), c.scoreChop);
        EXPECT_EQ(Fragmentor<points::CasinoPoints>::evaluate(cards(c.cards)), c.casinoLeftover);
    }
    // The leftover hand splits into twos taken singly and then the four of a kind; 9♣ has no value
    // and is left out.
    EXPECT_EQ(Fragmentor<points::CasinoPoints>::find(cards("2s 2d 7s 7c 7d 7h 9c")),
              (std::vector<CardCollection>{cards("2s"), cards("2d"), cards("7s 7c 7d 7h")}));
}

}  // namespace
}  // namespace engine::tarn
