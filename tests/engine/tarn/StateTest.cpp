/*
 * Checks how a game state moves from deal to deal and turn to turn: who leads, who is asked next,
 * when a round closes and which seat gets which place. Fresh deals come from the builder, while
 * the turn-order tests use fixed hands and step through them with plays and passes, reading the
 * state between steps. Each test makes its own state, and since moves go to whichever seat is
 * next, their order carries the meaning. One test covers the text and hash of a single action.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "DealFixture.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::pass;
using testing::play;

TEST(StateTest, FreshFirstDeal) {
    State state = StateBuilder(PointMode::Casino).build();
    const unsigned first = state.getNextPlayerIndex();
    // An assertion that stops the test, because the value is used as a seat index just below and
    // could be kNoPlayer.
    ASSERT_LT(first, 4u);
    EXPECT_TRUE(state.getCollection(first).contains(cards("3s")));
    EXPECT_EQ(state.getRequiredCollection(), cards("3s"));
    EXPECT_EQ(state.getLastPlayerIndex(), kNoPlayer);
    EXPECT_TRUE(state.isNew());
    CardCollection all;
    for (unsigned seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(state.getCollection(seat).size(), 13u);
        all |= state.getCollection(seat);
    }
    // Thirteen cards a seat and a union equal to the deck together show that no card was dealt
    // twice or left out.
    EXPECT_EQ(all, CardCollection::deck());
    EXPECT_EQ(state.getPointMode(), PointMode::Casino);
}

TEST(StateTest, FirstPlayClearsTheRequiredCards) {
    State state = StateBuilder(PointMode::Score).build();
    // The opening seat must play 3♠ in some combination. A pass has no cards and would fail this
    // check, so it may not be offered either.
    for (const Action& move : state.getLegalMoves(state.getNextPlayerIndex())) {
        EXPECT_TRUE(move.getCollection().contains(cards("3s")));
    }
    // Whichever legal move is picked contains 3♠, so the outcome does not depend on the random
    // choice.
    state.playRandomMove();
    EXPECT_TRUE(state.getRequiredCollection().empty());
    EXPECT_FALSE(state.isNew());
}

TEST(StateTest, ARoundEndsWhenEveryoneElsePassed) {
    State state = deal({"7s 9c", "8c Jd", "4d Kh", "5h 6h"}, 0);
    play(state, "7s");
    pass(state);
    pass(state);
    pass(state);
    EXPECT_EQ(state.getNextPlayerIndex(), 0u);
    EXPECT_TRUE(state.isNewRound());
    // Closing the round has to clear the pass marks, or the seats would be skipped in the next
    // one.
    for (unsigned seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(state.isPassed(seat));
}

TEST(StateTest, PassedSeatsStayOutOfAnOrdinaryRound) {
    State state = deal({"5s 9c", "6s Jd", "7s Kh", "8s 9h"}, 0);
    play(state, "5s");
    pass(state);  // seat 1 could have beaten it
    // Seat 1 holds 6♠, which beats 5♠, so passing marks it as a seat that could have answered.
    EXPECT_TRUE(state.getPlayerState(1).shouldCompensate());
    play(state, "7s");
    play(state, "8s");
    EXPECT_EQ(state.getNextPlayerIndex(), 0u);
    pass(state);
    // Seat 1 is skipped; seat 2 is next.
    EXPECT_EQ(state.getNextPlayerIndex(), 2u);
}

TEST(StateTest, BombRoundsAskPassedSeatsAgain) {
    State state = deal({"2s 9c", "3d Jd", "5s 5c 5d 5h Kh", "4h 9h"}, 0);
    play(state, "2s");
    // A single two on the table is enough to turn the round into a bomb round, before anything
    // chops it.
    EXPECT_TRUE(state.isBombRound());
    pass(state);  // seat 1
    EXPECT_TRUE(state.isPassed(1));
    play(state, "5s 5c 5d 5h");  // seat 2
    pass(state);                 // seat 3
    pass(state);                 // seat 0
    // Seat 1 passed once, but the four 5s gave it its second chance.
    EXPECT_EQ(state.getNextPlayerIndex(), 1u);
    EXPECT_TRUE(state.isPassed(1));
    // Two marks are kept apart: seat 1 still counts as passed, but has not yet used up the extra
    // turn that the chop gave it.
    EXPECT_FALSE(state.getPlayerState(1).isPassedBomb());
    const auto moves = state.getLegalMoves(1);
    ASSERT_EQ(moves.size(), 1u);  // a seat that passed may only pass
    EXPECT_TRUE(moves[0].isPass());
    pass(state);
    // Its second pass puts it out: the round is over and seat 2 leads.
    EXPECT_EQ(state.getNextPlayerIndex(), 2u);
    EXPECT_TRUE(state.isNewRound());
}

TEST(StateTest, WhoLeadsAfterTheTopSeatPlaysOut) {
    State state = deal({"Ks", "3c 4d", "5c 6d", "7c 8d"}, 0);
    play(state, "Ks");
    EXPECT_TRUE(state.isFinished(0));
    pass(state);
    pass(state);
    pass(state);
    // Seat 0 won the round but has no cards left, so the lead goes to the next seat in turn.
    EXPECT_EQ(state.getNextPlayerIndex(), 1u);
}

TEST(StateTest, LastActionIsTheLastPlay) {
    State state = deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0);
    play(state, "5s");
    pass(state);
    // The two getters may speak of different seats: the collection stays that of the last real
    // play, by seat 0, while the index is the seat that acted last, here by passing.
    EXPECT_EQ(state.getLastCollection(), cards("5s"));
    EXPECT_EQ(state.getLastPlayerIndex(), 1u);
}

TEST(ActionTest, DumpAndHash) {
    std::ostringstream out;
    Action::createPassAction().dump(out);
    EXPECT_EQ(out.str(), "PASS");
    out.str("");
    Action{cards("3s 4s 5s")}.dump(out);
    EXPECT_EQ(out.str(), "PLAY: 3♠ 4♠ 5♠");
    // The constructor and the factory must give equal hashes for the same cards, and a play must
    // not share the hash of a pass.
    EXPECT_NE(Action{cards("2s")}.hash(), Action::createPassAction().hash());
    EXPECT_EQ(Action{cards("2s")}.hash(), Action::createPlayAction(cards("2s")).hash());
}

TEST(StateTest, RankingsDecidePlacesAndTheNextLeader) {
    // One seat first while freezing two: the next place is second.
    State state = deal({"3s", "4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s 3c",
                        "4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2c 3d", "4d 5d"},
                       0);
    play(state, "3s");
    EXPECT_EQ(state.getRanking(0), PlayerRanking::FirstFreezing);
    EXPECT_EQ(state.getRanking(1), PlayerRanking::Frozen);
    EXPECT_EQ(state.getRanking(2), PlayerRanking::Frozen);
    EXPECT_EQ(state.getRanking(3), PlayerRanking::Second);
    EXPECT_TRUE(state.isOver());
    EXPECT_EQ(state.getFirstPlayerIndex(), 0u);

    // Before anyone finishes, the next place is first and no seat is named as leader.
    State fresh;
    EXPECT_EQ(fresh.getNextRanking(), 1u);
    EXPECT_EQ(fresh.getFirstPlayerIndex(), kNoPlayer);
}

TEST(StateTest, ContinuationDealIsLedByThePreviousWinner) {
    State first = deal({"3s", "4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s 3c",
                        "4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2c 3d", "4d 5d"},
                       0);
    play(first, "3s");
    // Handing over the finished game makes its winner, seat 0, lead the new deal. The 3♠ rule of a
    // first deal is dropped, so the required cards are empty.
    State next = StateBuilder(PointMode::Casino).setLastState(first).build();
    EXPECT_EQ(next.getNextPlayerIndex(), 0u);
    EXPECT_TRUE(next.getRequiredCollection().empty());
}

}  // namespace
}  // namespace engine::tarn
