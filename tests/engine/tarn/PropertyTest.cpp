// Thousands of seeded random deals played to the end, with the invariants of
// the rules checked after every move.
#include <gtest/gtest.h>

#include "DealFixture.h"
#include "engine/core/Description.h"
#include "engine/core/Random.h"

namespace engine::tarn {
namespace {

// Adds up what the finishing places alone pay. Rankings outside 1 to 4, such as None with its 0,
// are left out, so the result is what all points should sum to once transfers between seats cancel
// out.
float placeTotal(const State& state) {
    float total = 0;
    for (unsigned seat = 0; seat < 4; ++seat) {
        PlayerRanking r = state.getRanking(seat);
        const unsigned place = static_cast<unsigned>(r);
        if (place >= 1 && place <= 4) {
            total += state.getPointMode() == PointMode::Casino
                         ? points::placePoints<points::CasinoPoints>(place)
                         : points::placePoints<points::ScorePoints>(place);
        }
    }
    return total;
}

// Holds both move lists of the seat on turn to the same conditions. An empty move is a pass,
// allowed only when there is something on the table to pass on. A failed assertion leaves this
// function but not its caller, which plays on until its own checks or the test stop it.
void checkMoves(const State& state) {
    const unsigned seat = state.getNextPlayerIndex();
    const CardCollection table = state.getWinningCollection();
    const CardCollection hand = state.getCollection(seat);
    for (auto moves : {state.getLegalMoves(seat), state.getPossibleMoves(seat)}) {
        ASSERT_FALSE(moves.empty());
        for (const Action& move : moves) {
            const CardCollection c = move.getCollection();
            if (c.empty()) {
                ASSERT_FALSE(table.empty()) << "a pass offered on lead";
                continue;
            }
            ASSERT_TRUE(hand.contains(c));
            ASSERT_TRUE(Checker::isCombination(c)) << getDescription(c);
            if (!table.empty()) {
                ASSERT_TRUE(Checker::isGreaterThan(c, table)) << getDescription(c);
            }
        }
    }
}

void playOut(std::uint64_t seed, PointMode mode, bool continuation) {
    core::random::injectSeed(seed);
    State state = StateBuilder(mode).build();
    // Plays a whole deal first so that the checked one starts from its result. Both draw on the
    // same seed, so the pair repeats.
    if (continuation) {
        State first = state;
        while (!first.isTerminal())
            first.playRandomMove();
        state = StateBuilder(mode).setLastState(first).build();
    }
    unsigned moves = 0;
    while (!state.isTerminal()) {
        // A limit against a deal that never ends: the 400th move fails the test.
        ASSERT_LT(++moves, 400u);
        checkMoves(state);
        if (moves % 7 == 0) {
            State loaded;
            ASSERT_TRUE(loaded.load(state.save()));
            loaded.isBombRound();
            state.isBombRound();
            ASSERT_EQ(loaded, state);
        }
        // Alternate the event and the silent paths: they must agree.
        State silent = state;
        core::EventList events;
        State probe = state;
        // The probe is moved only to find out which move to make. The cards in just one of the two
        // hands are those played: 3s 4s against 4s gives 3s, and an unchanged hand gives the empty
        // move, a pass. The same move can then go down both paths.
        probe.playRandomMove();
        const unsigned seat = state.getNextPlayerIndex();
        const Action move{state.getCollection(seat) ^ probe.getCollection(seat)};
        state.applyAction(move, &events);
        silent.applyAction(move);
        ASSERT_EQ(silent, state);
        for (const auto& event : events)
            ASSERT_TRUE(event);

        // A collection minus itself is an empty one to start from. Each hand must share no card
        // with those gathered so far, which proves all four apart.
        CardCollection all = state.getWinningCollection() - state.getWinningCollection();
        unsigned cardsLeft = 0;
        for (unsigned s = 0; s < 4; ++s) {
            ASSERT_TRUE((all & state.getCollection(s)).empty());
            all |= state.getCollection(s);
            cardsLeft += state.getCollection(s).size();
        }
        ASSERT_LE(cardsLeft, 52u);
        float sum = 0;
        for (unsigned s = 0; s < 4; ++s)
            sum += state.getPoints(s);
        // Checked after every move, not just at the end, so a payment that reaches only one side
        // shows up at the move that made it.
        ASSERT_FLOAT_EQ(sum, placeTotal(state)) << "transfers are zero-sum except the places";
    }
    unsigned placed = 0;
    for (unsigned s = 0; s < 4; ++s)
        placed += state.getRanking(s) != PlayerRanking::None;
    // At the end each seat must have a ranking, including the one left holding cards.
    ASSERT_EQ(placed, 4u);
}

TEST(PropertyTest, RandomDealsKeepEveryInvariant) {
    for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE(seed);
        // Odd seeds use Casino and even ones Score, and each third seed continues from an earlier
        // deal: 3 is Casino and 6 is Score, both continued. All four combinations come up within
        // six seeds.
        playOut(seed, seed % 2 ? PointMode::Casino : PointMode::Score, seed % 3 == 0);
        if (HasFatalFailure())
            return;
    }
}

TEST(PropertyTest, ASeedRepeatsTheDealAndThePlayOut) {
    auto run = [] {
        // Seeding inside the function resets the generator for each run, so the second does not
        // carry on where the first stopped.
        core::random::injectSeed(42);
        State state = StateBuilder(PointMode::Casino).build();
        while (!state.isTerminal())
            state.playRandomMove();
        return state.save();
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine::tarn
