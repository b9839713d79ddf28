/*
 * Drives the user's seat through touch events, button handlers and a running controller, then
 * checks the hand, the selection and the buttons. SetUp seats everyone; dealToUser must follow
 * before any helper can find a card, since it fixes the hands, installs the controller and
 * delivers its first events. Touches go through the director's dispatcher and change the selection
 * at once, while card movement needs frames, so checks of height call run first. The controller's
 * events wait in a queue, so a change of turn is checked after deliver.
 */
#include <gtest/gtest.h>

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/nodes/PointsLabel.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/widgets/MultilingualLabel.h"
#include "engine/core/Description.h"
#include "engine/tarn/Checker.h"
#include "gx/data/Data.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventTouch.h"
#include "platform/core/events/Touch.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "tests/app/interfaces/game-scene/nodes/SeatFixture.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

class UserPlayerTest : public testing::SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        seatEveryone();
    }
    // The user leads the first deal with these cards; the rest of the deck
    // goes round the other seats.
    void dealToUser(const std::string& hand) {
        Hands hands;
        hands[0] = parse(hand);
        unsigned seat = 1;
        // Goes through the deck by id, skips the user's cards and moves to the next seat once one
        // is full. The user's hand must have 13 cards: the other 39 then fill seats 1 to 3
        // exactly, while a shorter hand would carry the seat index past 3.
        for (unsigned id = 0; id < 52; ++id) {
            if (hands[0].contains(Card{id}))
                continue;
            if (hands[seat].size() == 13)
                ++seat;
            hands[seat].insert(Card{id});
        }
        // A new controller replaces the last one on every call, so a test can deal again within a
        // loop.
        auto& controller = installController();
        controller.demoGame(hands);
        controller.resume();
        deliver();
        step(0);
    }
    // Looks the sprite up by its card, not by its place, so it still works after the row is
    // rearranged. The card must be in the hand, as callers use the result unchecked.
    CardSprite* sprite(const std::string& text) const {
        return user_->getCardSpriteCollection()->findCardSprite(card(text));
    }
    // A point on the part of the card no other card covers.
    static stage::Vec2 on(const CardSprite* sprite) { return sprite->convertToWorldSpace({5, 42}); }
    // Starts a new touch, which moveTo and release then reuse, so the three phases are seen as one
    // finger. It has to come first, because there is no touch before it.
    void press(stage::Vec2 at) {
        touch_ = stage::RefPtr<stage::Touch>(new stage::Touch(1, at));
        // Drops the reference the new object was born with; touch_ holds its own, and without this
        // line the touch would never be freed.
        touch_->release();
        send(stage::EventTouch::Phase::Began);
    }
    void moveTo(stage::Vec2 at) {
        touch_->moveTo(at);
        send(stage::EventTouch::Phase::Moved);
    }
    void release() { send(stage::EventTouch::Phase::Ended); }
    void tap(const std::string& text) {
        press(on(sprite(text)));
        release();
    }
    std::string selection() const {
        return engine::getDescription(user_->getSelectedCardCollection());
    }
    // Built sprite by sprite, so it shows the present order of the row, which the tests of
    // dragging and sorting compare.
    std::string row() const {
        std::string text;
        for (const CardSprite* s : user_->getCardSpriteCollection()->getCardSprites())
            text += (text.empty() ? "" : " ") + engine::getDescription(s->getCard());
        return text;
    }

private:
    // Uses the director's dispatcher, which carries input; deliver empties the separate one that
    // belongs to the controller manager.
    void send(stage::EventTouch::Phase phase) {
        stage::EventTouch event(phase, touch_.get());
        stage::Director::getInstance().getEventDispatcher()->dispatchEvent(&event);
    }
    stage::RefPtr<stage::Touch> touch_;
};

// Made to serve several tests: the three of spades gives the user the lead, the five low spades
// lie side by side for sliding and form a run, and the twos are the only pair.
constexpr const char* Hand = "3s 4s 5s 6s 7s 9c 10d Jh Qs Ks As 2d 2h";

TEST_F(UserPlayerTest, TheDealtHandIsFaceUpAndSortedByValue) {
    dealToUser(Hand);
    EXPECT_EQ(row(), "3♠ 4♠ 5♠ 6♠ 7♠ 9♣ 10♦ J♥ Q♠ K♠ A♠ 2♦ 2♥");
    for (const CardSprite* s : user_->getCardSpriteCollection()->getCardSprites())
        EXPECT_EQ(s->getState(), CardState::Face);
    EXPECT_TRUE(user_->isTouchListenerEnabled());
    EXPECT_TRUE(user_->isOnTurn()) << "the three of spades leads";
}

TEST_F(UserPlayerTest, TappingTogglesACardAndLiftsIt) {
    dealToUser(Hand);
    const float y = sprite("9c")->getPositionY();
    tap("9c");
    EXPECT_EQ(selection(), "9♣");
    // The selection changes with the tap, but the lift takes time: twelve frames are run before
    // the height is compared with the one noted at rest.
    run(0.2f);
    EXPECT_FLOAT_EQ(sprite("9c")->getPositionY(), y + 15);
    tap("9c");
    EXPECT_EQ(selection(), "empty");
    run(0.2f);
    EXPECT_FLOAT_EQ(sprite("9c")->getPositionY(), y);
}

TEST_F(UserPlayerTest, SlidingTogglesEachCardOnceAndBackAgain) {
    dealToUser(Hand);
    press(on(sprite("3s")));
    for (const char* next : {"4s", "5s", "6s", "7s"})
        moveTo(on(sprite(next)));
    EXPECT_EQ(selection(), "3♠ 4♠ 5♠ 6♠ 7♠");
    // A finger trembles within a card, so a move of one point must not toggle the seven back; the
    // seat has to know which card it toggled last.
    moveTo(on(sprite("7s")) + stage::Vec2{1, 0});  // still on the same card
    EXPECT_EQ(selection(), "3♠ 4♠ 5♠ 6♠ 7♠");
    struct Row {
        const char* back;
        const char* left;
    };
    // The slide back starts from the seven, which is not entered again and stays selected. The
    // six, five and four are each entered a second time and drop out, leaving the three and the
    // seven.
    const Row rows[] = {{"6s", "3♠ 4♠ 5♠ 7♠"}, {"5s", "3♠ 4♠ 7♠"}, {"4s", "3♠ 7♠"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.back);
        moveTo(on(sprite(r.back)));
        EXPECT_EQ(selection(), r.left) << "sliding back over a card toggles it again";
    }
    release();
}

TEST_F(UserPlayerTest, OnlyAPlayableSelectionLightsThePlayButton) {
    dealToUser("3s 4s 5s 6s 7s 2s 2c 2d 2h 9s 9c 9d 9h");
    struct Row {
        const char* selection;
        bool enabled;
        const char* why;
    };
    // The whole run leaves four twos and four nines, which makes it unplayable although it is a
    // combination. The shorter run also leaves the six and seven of spades, so it is allowed.
    const Row rows[] = {
        {"3s", true, "a single"},
        {"3s 4s 5s", true, "a run that leaves cards to play"},
        {"3s 4s 5s 6s 7s", false, "the rest would be only twos and four of a kind"},
        {"3s 5s", false, "not a combination"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Every card is set either way, so nothing stays selected from the row before.
        for (CardSprite* s : user_->getCardSpriteCollection()->getCardSprites())
            user_->setCardSelected(s, parse(r.selection).contains(s->getCard()), 0, 0);
        EXPECT_TRUE(user_->getPlayButton()->isVisible());
        EXPECT_EQ(user_->getPlayButton()->isEnabled(), r.enabled);
    }
    // The last row's three and five are still selected, so this is an attempt to play something
    // that is no combination. It must raise the count by exactly one and leave all 13 cards in the
    // hand.
    const int before = assertions_;
    user_->playSelectedCardSprites();
    EXPECT_EQ(assertions_, before + 1) << "refused, with a diagnostic";
    EXPECT_EQ(user_->getCardSpriteCollection()->getCollection().size(), 13u);
}

TEST_F(UserPlayerTest, PlayingTakesTheCardsOutOfTheHand) {
    dealToUser(Hand);
    tap("3s");
    // The cards leave the hand as soon as the button is pressed, before any event is delivered.
    // The turn and the play button are checked after deliver, because they follow the controller's
    // events.
    user_->onPlayButtonPressed();
    EXPECT_EQ(user_->getCardSpriteCollection()->getCollection(), parse(Hand) - parse("3s"));
    deliver();
    EXPECT_FALSE(user_->isOnTurn());
    EXPECT_FALSE(user_->getPlayButton()->isVisible());
}

TEST_F(UserPlayerTest, DraggingACardOntoAnotherMovesItThere) {
    dealToUser(Hand);
    // Leaves select mode, so that the touch below moves a card instead of toggling it.
    user_->onAutoArrangeButtonPressed();
    ASSERT_FALSE(user_->isSelectMode());
    CardSprite* last = sprite("2h");
    press(on(last));
    EXPECT_EQ(selection(), "empty") << "rearranging selects nothing";
    // Over the left 40 % of the leftmost card, in steps the finger would take.
    const stage::Vec2 target = sprite("3s")->convertToWorldSpace({10, 42});
    // The target lies 10 points into a card 62 points wide, about 16 %, and so well inside the
    // left 40 %, which ends at 24.8 points.
    const stage::Vec2 start = on(last);
    moveTo(start + stage::Vec2{1, 0});  // the card under the finger is picked up
    // The way is split into tenths with a frame after each, so the row can follow the finger as it
    // would in play.
    for (int i = 1; i <= 10; ++i) {
        moveTo(start + (target - start) * (i / 10.0f));
        step(1.0f / 60);
    }
    moveTo(target + stage::Vec2{1, 0});  // the finger rests over the place
    ASSERT_NE(user_->getDragCopy(), nullptr);
    EXPECT_EQ(last->getOpacity(), 0) << "the card itself is hidden while its copy moves";
    release();
    EXPECT_EQ(user_->getDragCopy(), nullptr);
    EXPECT_EQ(last->getOpacity(), 255);
    // The text before the first space is the leftmost card.
    EXPECT_EQ(row().substr(0, row().find(' ')), "2♥");
}

// Without any mode to switch: a card pulled up out of the row, or held for a
// moment and then dragged, goes where the finger puts it down, and the
// selection is what it was before the touch.
TEST_F(UserPlayerTest, ACardPulledOutOfTheRowMovesWhereItIsPutDown) {
    struct Case {
        const char* how;
        bool holdFirst;
        stage::Vec2 out;  // the first move from the card
    };
    // The touch starts 42 points up a card of 84, so 80 points up or down carries it out of the
    // row at heights of 122 and -38. The third case moves 3 points sideways and stays on the card,
    // so it is the hold of 0.6 seconds that tells it from a slide.
    const Case cases[] = {
        {"pulled up", false, {0, 80}},
        {"pulled down", false, {0, -80}},
        {"held, then dragged along the row", true, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Dealing again puts the row back in value order and clears the selection left by the case
        // before.
        dealToUser(Hand);
        ASSERT_TRUE(user_->isSelectMode());
        tap("9c");
        const stage::Vec2 target = on(sprite("Qs"));
        const stage::Vec2 start = on(sprite("4s"));
        press(start);
        if (c.holdFirst)
            run(0.6f);
        moveTo(start + c.out);
        ASSERT_NE(user_->getDragCopy(), nullptr);
        EXPECT_EQ(selection(), "9♣") << "moving a card selects nothing";
        for (int i = 1; i <= 10; ++i)
            moveTo(start + c.out + (target - start - c.out) * (i / 10.0f));
        moveTo(target);
        release();
        EXPECT_EQ(user_->getDragCopy(), nullptr);
        // The four leaves second place and the cards after it close up, so Q♠ moves from ninth
        // place to eighth. The four takes the ninth, where Q♠ stood when the touch began, and
        // therefore ends up to its right.
        EXPECT_EQ(row(), "3♠ 5♠ 6♠ 7♠ 9♣ 10♦ J♥ Q♠ 4♠ K♠ A♠ 2♦ 2♥") << "in the place of Q♠";
        EXPECT_EQ(selection(), "9♣");
        EXPECT_EQ(sprite("4s")->getOpacity(), 255);
    }
}

TEST_F(UserPlayerTest, ARefusedSelectionSaysWhyBesideTheButtons) {
    struct Case {
        const char* selection;
        const char* key;  // empty: nothing said
        std::vector<std::string> arguments;
    };
    // One reason is given even where two apply: the sixes are black and red and also lack the
    // three of spades, but the colours are named. The nine alone is a proper single, so the
    // missing card is named and passed as the label's argument. The three with the nine has the
    // required card but forms nothing.
    const Case cases[] = {
        {"6c 6h", "refusal_pair_colours", {}},
        {"9c", "refusal_missing_required", {"3♠"}},
        {"3s 9c", "refusal_not_a_combination", {}},
        {"3s", "", {}},
    };
    dealToUser("3s 4s 6c 6h 7s 9c 10d Jh Qs Ks As 2d 2h");
    const MultilingualLabel* label = user_->getRefusalLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible()) << "nothing selected, nothing said";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        for (CardSprite* s : user_->getCardSpriteCollection()->getCardSprites())
            user_->setCardSelected(s, parse(c.selection).contains(s->getCard()), 0, 0);
        // An empty key marks a playable selection, so the label must be hidden exactly when the
        // play button is enabled.
        EXPECT_EQ(label->isVisible(), *c.key != '\0');
        EXPECT_EQ(user_->getPlayButton()->isEnabled(), *c.key == '\0');
        if (*c.key != '\0') {
            EXPECT_EQ(label->getKey(), c.key);
            EXPECT_EQ(label->getFormat(), c.arguments);
        }
    }
    user_->updatePlayingState(false);
    EXPECT_FALSE(label->isVisible()) << "off turn";
}

TEST_F(UserPlayerTest, TheArrowPointsAtTheButtonToPress) {
    dealToUser(Hand);
    user_->updateActionIndicator(true);
    ASSERT_NE(user_->getActionIndicator(), nullptr);
    EXPECT_TRUE(user_->getActionIndicator()->isVisible());
    EXPECT_EQ(user_->getActionIndicator()->getPosition(),
              user_->getPlayButton()->getPosition() + stage::Vec2(0, 30));
    user_->updateActionIndicator(false);
    EXPECT_FALSE(user_->getActionIndicator()->isVisible());
}

TEST_F(UserPlayerTest, QuickSelectionCompletesTheFirstMoveThatHoldsTheCards) {
    dealToUser(Hand);
    // The first deal's lead must hold the three of spades, so a move holding
    // the four of spades brings it along.
    user_->setCardSelected(sprite("4s"), true, 0, 0);
    EXPECT_TRUE(user_->quickSelect());
    // Which move is chosen depends on the order in which moves are generated, so the test asks
    // just that it holds both cards and is a combination.
    const CardCollection chosen = user_->getSelectedCardCollection();
    EXPECT_TRUE(chosen.contains(parse("3s 4s"))) << engine::getDescription(chosen);
    EXPECT_TRUE(Checker::isCombination(chosen)) << engine::getDescription(chosen);
    EXPECT_TRUE(user_->getPlayButton()->isEnabled());
    // The completed move is still selected, so the two of hearts joins it, and no move holds them
    // all.
    user_->setCardSelected(sprite("2h"), true, 0, 0);
    EXPECT_FALSE(user_->quickSelect()) << "no move holds these cards";
}

TEST_F(UserPlayerTest, AFourOfAKindRisesAgainstASingleTwo) {
    // The four sevens are the only strong cards here; the three of spades gives the user the lead
    // that starts the round.
    dealToUser("3s 7s 7c 7d 7h 4d 5d 6h 8c 9c 10h Jd Qs");
    for (unsigned seat = 1; seat < 4; ++seat)
        ai_[seat]->unregisterEvents();  // the test moves for them
    // The controller that dealToUser installed, reached through the manager and cast back to its
    // own type for pass and play.
    auto& controller = *dynamic_cast<TarnController*>(
        engine::core::ControllerManager::getInstance().getController().get());
    tap("3s");
    user_->onPlayButtonPressed();
    // Seats 1 and 2 pass and seat 3 plays the two. The moves are made in turn order on the
    // controller, and the single deliver afterwards brings the user all of them, ending with the
    // turn to answer.
    controller.pass();
    controller.pass();
    controller.play(parse("2h"));
    deliver();
    ASSERT_TRUE(user_->isOnTurn());
    // No card was touched this turn: the sevens rise by themselves, and the pass button still
    // leaves the user the choice.
    EXPECT_EQ(selection(), "7♠ 7♣ 7♦ 7♥");
    EXPECT_TRUE(user_->getPlayButton()->isEnabled());
    EXPECT_TRUE(user_->getPassButton()->isVisible());
    EXPECT_TRUE(user_->isQuickSelectArmed());
}

TEST_F(UserPlayerTest, TheSortButtonCyclesTheThreeOrders) {
    dealToUser(Hand);
    // Four entries for three orders: the hand is dealt by value, so the first press gives
    // sequences, and the fourth shows that the cycle starts over. It also leaves the hand in the
    // order the last check needs.
    const SortOrder expected[] = {SortOrder::Sequences, SortOrder::Pairs, SortOrder::ByValue,
                                  SortOrder::Sequences};
    for (SortOrder order : expected) {
        user_->sortCards();
        EXPECT_EQ(user_->getSortOrder(), order);
    }
    EXPECT_EQ(row().substr(0, row().find(" 9")), "3♠ 4♠ 5♠ 6♠ 7♠") << "the run comes first";
}

TEST_F(UserPlayerTest, TheTakeTheLeadOfferCallsTheControlPanelOnce) {
    dealToUser(Hand);
    int taken = 0;
    int declined = 0;
    // The two functions stand in for the control panel and count their calls. The offer is shown
    // twice, taken once and declined once, so each must end at one.
    user_->setCuopCaiFunction([&](unsigned seat, const CardCollection& cards) {
        EXPECT_EQ(seat, 0u);
        EXPECT_TRUE(cards.empty());
        ++taken;
    });
    user_->setKhongCuopCaiFunction([&] { ++declined; });
    EXPECT_FALSE(user_->getTakeLeadButton()->isVisible());
    user_->showUICuopCai();
    EXPECT_TRUE(user_->getTakeLeadButton()->isVisible());
    EXPECT_TRUE(user_->getDeclineButton()->isVisible());
    user_->onCuopCaiButtonPressed();
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(user_->isLeadTaken());
    EXPECT_FALSE(user_->getTakeLeadButton()->isVisible());
    EXPECT_FALSE(user_->getDeclineButton()->isVisible());
    user_->showUICuopCai();
    user_->onKhongButtonPressed();
    EXPECT_EQ(declined, 1);
}

TEST_F(UserPlayerTest, TakingTheLeadAllowsThreePairsInARow) {
    dealToUser("3s 3c 4s 4c 5s 5c 9d 10d Jh Qh Kh 2d 2h");
    for (const char* c : {"3s", "3c", "4s", "4c", "5s", "5c"})
        user_->setCardSelected(sprite(c), true, 0, 0);
    // The six cards are selected before the lead is taken, so the button has to be worked out
    // again; updatePlayingState does that under the changed rule. No function has been set here,
    // and the press must manage without one.
    user_->onCuopCaiButtonPressed();
    user_->updatePlayingState(true);
    EXPECT_TRUE(user_->getPlayButton()->isEnabled());
}

TEST_F(UserPlayerTest, TheHandIsDumpedWithItsSeat) {
    dealToUser(Hand);
    nlohmann::json entry;
    sprite("3s")->describeForDump(entry);
    EXPECT_EQ(entry["card"], "3♠");
    EXPECT_EQ(entry["faceUp"], true);
    EXPECT_EQ(entry["seat"], 0);
}

// What the user wins under the lucky star is paid twice over, and its
// rising label says so: half the amount, then " X 2".
TEST_F(UserPlayerTest, TheLuckyStarPaysAndShowsDoubleWinnings) {
    struct Case {
        bool star;
        float points;
        long long paid;
        const char* shown;
    };
    // Two points at a stake of 1000 are 2000, which the star pays as 4000 while the label still
    // shows the single amount with " X 2" after it. A loss is not doubled: minus one point costs
    // 1000 with the star as well. The dot in the label separates thousands.
    const Case cases[] = {
        {true, 2, 4000, "+2.000 X 2"}, {false, 2, 2000, "+2.000"}, {true, -1, -1000, "-1.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        gx::set<Data<DataKey::BettingIndex>>(0u);  // a stake of 1000
        gx::set<Data<DataKey::LuckyStar>>(c.star);
        // The money is set back to 20000 for each case, so the sums do not build on one another.
        gx::set<Data<DataKey::Money>>(20000LL, 0u);
        user_->onPointsChanged(0, 0, c.points);
        EXPECT_EQ(gx::get<Data<DataKey::Money>>(0u), 20000 + c.paid);
        std::vector<std::string> labels;
        for (stage::Node* child : user_->getChildren()) {
            if (auto* label = dynamic_cast<PointsLabel*>(child); label && label->isVisible())
                labels.push_back(label->getString());
        }
        // Comparing the whole list also catches a label still visible from the case before, which
        // is why the four seconds below must pass before the next one.
        EXPECT_EQ(labels, std::vector<std::string>{c.shown});
        for (int second = 0; second < 4; ++second)
            step(1);  // the label rises and goes
    }
}

}  // namespace
}  // namespace lanterra
