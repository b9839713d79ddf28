/*
 * Checks what a computer seat shows as a deal goes on: its card counter, pass marker, avatar
 * border and face-down card, then the cards revealed at the end and its entry in the node dump.
 * The tests build the engine's events themselves and dispatch them directly, so the seat has
 * reacted by the time the next line looks at it. Seat 1 is the one under test, and events meant
 * for seat 2 check that it ignores its neighbours. Every test calls seatEveryone first, since that
 * loads the seats and registers them for events.
 */
#include <gtest/gtest.h>

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "gx/data/Data.h"
#include "platform/render/Sprite.h"
#include "tests/app/interfaces/game-scene/nodes/SeatFixture.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

class AiPlayerTest : public testing::SeatFixture {
protected:
    // Builds the event from the arguments and dispatches it on the spot, without the queue that
    // deliver empties. The event type must be named at the call, as it cannot be deduced.
    template <class Event, class... Args>
    static void send(Args&&... args) {
        engine::core::ControllerManager::getInstance().getEventDispatcher()->dispatchEvent(
            Event(std::forward<Args>(args)...));
    }
    AiPlayer& right() { return *ai_[1]; }
};

// A scripted deal, event by event, as the controller would deliver it
// (no controller: the seat's thinking goes nowhere).
TEST_F(AiPlayerTest, CountPassMarkerAndBorderFollowTheDeal) {
    seatEveryone();
    const Hands hands = seededHands();
    // The rows are one continuous deal, not separate cases: each builds on the state the rows
    // before it left, so they cannot be reordered.
    struct Row {
        const char* step;
        std::function<void()> send;
        const char* counter;
        bool passMarker, border, card;
    };
    // Seat 1 starts with 13 cards, the three of diamonds among them; without it 12 remain, the
    // count expected until the seat goes out.
    const CardCollection afterPlay = hands[1] - parse("3d");
    const Row rows[] = {
        {"new deal", [&] { send<NewGameEvent>(0u, hands); }, "13", false, false, true},
        {"its turn to follow", [&] { send<TurnToBeatEvent>(1u, false, hands[1], parse("3s")); },
         "13", false, true, true},
        {"it plays", [&] { send<PlayEvent>(1u, parse("3s"), parse("3d"), afterPlay, false); }, "12",
         false, false, true},
        {"its turn again", [&] { send<TurnToBeatEvent>(1u, false, afterPlay, parse("2s")); }, "12",
         false, true, true},
        {"it passes", [&] { send<PassEvent>(1u, afterPlay); }, "12", true, false, true},
        {"another seat leads: a new round", [&] { send<TurnToLeadEvent>(0u, hands[0]); }, "12",
         false, false, true},
        {"it goes out",
         [&] { send<PlayEvent>(1u, CardCollection{}, afterPlay, CardCollection{}, false); }, "0",
         false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        // This calls the row's own function member; the lambdas in the table call the fixture's
        // send template.
        row.send();
        EXPECT_EQ(right().getCounterLabel()->getString(), row.counter);
        EXPECT_EQ(right().getPassMarker()->isVisible(), row.passMarker);
        EXPECT_EQ(right().getActiveAvatar()->isBorderShown(), row.border);
        EXPECT_EQ(right().getCardSprite()->isVisible(), row.card);
    }
}

TEST_F(AiPlayerTest, OthersSeatsEventsLeaveItAlone) {
    seatEveryone();
    send<NewGameEvent>(0u, seededHands());
    // A seat that did not compare the event's seat with its own would light its border here and
    // show its marker on the next line.
    send<TurnToBeatEvent>(2u, false, seededHands()[2], parse("3s"));
    send<PassEvent>(2u, seededHands()[2]);
    EXPECT_FALSE(right().getPassMarker()->isVisible());
    EXPECT_FALSE(right().getActiveAvatar()->isBorderShown());
}

TEST_F(AiPlayerTest, AFrozenSeatShowsItsCardsAtTheEnd) {
    seatEveryone();
    const Hands hands = seededHands();
    send<NewGameEvent>(0u, hands);
    send<FinishedEvent>(1u, PlayerRanking::Frozen, hands[1]);
    // A reference, so the checks after GameOverEvent see the same sprites in their new order and
    // state.
    auto& shown = right().getCardSpriteCollection()->getCardSprites();
    // Fatal, because front() and back() below need a collection that is not empty.
    ASSERT_EQ(shown.size(), 13u);
    for (const CardSprite* sprite : shown)
        EXPECT_EQ(sprite->getState(), CardState::Back);
    EXPECT_FALSE(right().getCardSprite()->isVisible());
    send<GameOverEvent>();
    // Face up, the two of clubs (its only special card) first and highlighted.
    EXPECT_EQ(shown.front()->getCard(), card("2c"));
    EXPECT_TRUE(shown.front()->isSelected());
    EXPECT_EQ(shown.back()->getState(), CardState::Face);
}

TEST_F(AiPlayerTest, TheCounterFollowsTheRemainingCardsSetting) {
    seatEveryone();
    EXPECT_TRUE(right().getCounterLabel()->isVisible());
    // The setting changes after the seats are loaded, and no event or frame follows before the
    // check, so the label has to react to the change itself.
    gx::set<Data<DataKey::ShowRemainingCards>>(false);
    EXPECT_FALSE(right().getCounterLabel()->isVisible());
    gx::set<Data<DataKey::ShowRemainingCards>>(true);
    EXPECT_TRUE(right().getCounterLabel()->isVisible());
}

TEST_F(AiPlayerTest, ReportsItsSeatAndMarkersForTheDump) {
    seatEveryone();
    send<NewGameEvent>(0u, seededHands());
    send<PassEvent>(1u, seededHands()[1]);
    nlohmann::json entry;
    right().describeForDump(entry);
    EXPECT_EQ(entry["seat"], 1);
    const auto markers = entry["markers"].get<std::vector<std::string>>();
    // The markers are looked up by name instead of comparing the whole list, so a further marker
    // does not break the test.
    EXPECT_NE(std::find(markers.begin(), markers.end(), "handSprite"), markers.end());
    EXPECT_NE(std::find(markers.begin(), markers.end(), "cardSprite"), markers.end());
}

}  // namespace
}  // namespace lanterra
