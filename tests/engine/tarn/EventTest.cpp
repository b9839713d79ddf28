/*
 * Checks the events a deal reports: those asked of a state, for a new game or the next turn, and
 * those that moves append to a list passed along with them. Small fixed hands with seat 0 leading
 * keep the expected contents easy to follow.
 */
#include <gtest/gtest.h>

#include "DealFixture.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::ids;
using testing::pass;
using testing::play;
using testing::valuesOf;

TEST(EventTest, NewGameAndTurnEvents) {
    State state = deal({"3s 9c", "4s Jd", "5d Kh", "9h 10d"}, 0);
    auto opening = state.newGameEvent();
    ASSERT_TRUE(opening);
    const auto& [first, hands] = valuesOf<NewGameEvent>(*opening);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(hands[2], cards("5d Kh"));
    auto lead = state.nextTurnEvent();
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->getId(), kTurnToLeadEvent);

    play(state, "3s");
    // The new-game event is offered until the first move and not after it.
    EXPECT_FALSE(state.newGameEvent());
    auto beat = state.nextTurnEvent();
    ASSERT_TRUE(beat);
    const auto& [seat, passed, hand, table] = valuesOf<TurnToBeatEvent>(*beat);
    EXPECT_EQ(seat, 1u);
    EXPECT_FALSE(passed);
    EXPECT_EQ(hand, cards("4s Jd"));
    EXPECT_EQ(table, cards("3s"));

    // Seats 1, 2 and 3 decline the 3s, which ends the round and gives seat 0 the lead again.
    pass(state);
    pass(state);
    pass(state);
    auto next = state.nextTurnEvent();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getId(), kTurnToLeadEvent);  // a new round: lead, not beat
}

// With one card per seat, each play finishes a seat, and the third ends the deal while seat 3
// still holds 9h. The second round takes two passes, not three, because seat 0 is already out.
TEST(EventTest, AFinishedDealAsksNobody) {
    State state = deal({"3s", "4s", "5s", "9h"}, 0);
    play(state, "3s");
    pass(state);
    pass(state);
    pass(state);
    play(state, "4s");
    pass(state);
    pass(state);
    play(state, "5s");
    ASSERT_TRUE(state.isOver());
    EXPECT_FALSE(state.nextTurnEvent());
}

TEST(EventTest, PlayAndPassEventsCarryTheMove) {
    State state = deal({"3s 9c", "4s Jd", "5d Kh", "9h 10d"}, 0);
    core::EventList events;
    play(state, "3s", &events);
    pass(state, &events);
    ASSERT_EQ(ids(events), (std::vector<int>{kPlayEvent, kPassEvent}));
    // "previous" is the table before the play and "after" is the hand left: 3s 9c without 3s is
    // 9c.
    const auto& [seat, previous, played, after, firstMove] = valuesOf<PlayEvent>(*events[0]);
    EXPECT_EQ(seat, 0u);
    EXPECT_TRUE(previous.empty());
    EXPECT_EQ(played, cards("3s"));
    EXPECT_EQ(after, cards("9c"));
    EXPECT_TRUE(firstMove);
    EXPECT_EQ(std::get<0>(valuesOf<PassEvent>(*events[1])), 1u);
}

TEST(EventTest, PointsEventsShowTheRunningTotal) {
    // The third seat gets its place points, then the last seat's leftovers.
    State state = deal({"3s", "4s", "5s", "2h 9s 9c 9d 9h"}, 0);
    core::EventList events;
    play(state, "3s", &events);
    pass(state, &events);
    pass(state, &events);
    pass(state, &events);
    play(state, "4s", &events);
    pass(state, &events);
    pass(state, &events);
    play(state, "5s", &events);
    std::vector<std::pair<float, float>> seat2;  // (total, change)
    for (const auto& event : events) {
        if (event->getId() != kPointsChangedEvent)
            continue;
        const auto& [seat, points, change, snapshot] = valuesOf<PointsChangedEvent>(*event);
        // The snapshot already includes the change, so its total equals the event's.
        EXPECT_EQ(snapshot.getPoints(seat), points);
        if (seat == 2)
            seat2.emplace_back(points, change);
    }
    // The place gives -1, then the leftovers add 5.5, and -1 + 5.5 = 4.5. These values are exact
    // in binary, so comparing floats for equality works.
    EXPECT_EQ(seat2, (std::vector<std::pair<float, float>>{{-1, -1}, {4.5f, 5.5f}}));
}

TEST(EventTest, EventsAreCopiesOfTheMoment) {
    State state = deal({"3s 9c", "4s Jd", "5d Kh", "9h 10d"}, 0);
    // Taken before the play, so it has to keep 3s 9c although the hand in the state shrinks to 9c.
    auto event = state.newGameEvent();
    play(state, "3s");
    EXPECT_EQ(std::get<1>(valuesOf<NewGameEvent>(*event))[0], cards("3s 9c"));
}

}  // namespace
}  // namespace engine::tarn
