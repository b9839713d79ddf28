/*
 * Checks a single card sprite: which picture it shows for a card, state and style, and which marks
 * hang on it as named children. Tests change the sprite through its setters or through the style
 * settings in the data store, then read the frame name, the children or the dump entry. Sprites
 * come either from create or from a shared pool, and a pooled one must be handed back with
 * recycleSprite and come out again with nothing of its last use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "gx/data/Data.h"
#include "tests/app/interfaces/game-scene/cards/CardsFixture.h"

namespace lanterra {
namespace {

using testing::CardsFixture;

class CardSpriteTest : public CardsFixture {};

TEST_F(CardSpriteTest, NamesItsPictures) {
    struct Row {
        const char* card;
        unsigned style;
        const char* frame;
    };
    // Styles 0 and 2 use the big pictures, 1 and 3 the classic ones. The number after the rank is
    // the suit: 1 hearts, 2 diamonds, 3 clubs, 4 spades. Styles 2 and 3 add the four ending for
    // clubs and diamonds alone, so 5c in style 2 is big-icon-5-3-four.png while As keeps its plain
    // name.
    const Row rows[] = {
        {"3s", 0, "big-icon-3-4.png"},
        {"Ah", 0, "big-icon-A-1.png"},
        {"10d", 1, "classic-icon-10-2.png"},
        {"2c", 1, "classic-icon-2-3.png"},
        {"Kh", 0, "big-icon-K-1.png"},
        // The four-colour deck: clubs and diamonds take their own pictures.
        {"5c", 2, "big-icon-5-3-four.png"},
        {"Jd", 3, "classic-icon-J-2-four.png"},
        {"As", 2, "big-icon-A-4.png"},
        {"9h", 3, "classic-icon-9-1.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.card);
        EXPECT_EQ(CardSprite::getFaceFrameName(card(row.card), row.style), row.frame);
    }
    EXPECT_EQ(CardSprite::getBackFrameName(0), "card-back-0.png");
    EXPECT_EQ(CardSprite::getBackFrameName(3), "card-back-3.png");
}

TEST_F(CardSpriteTest, StartsFaceDownAndShowsWhatItIsSet) {
    CardSprite* sprite = CardSprite::create();
    EXPECT_EQ(sprite->getState(), CardState::Back);
    EXPECT_EQ(sprite->getFrameName(), "card-back-0.png");
    // Setting the card does not turn it over: the sprite remembers the queen, and its picture
    // appears once the state is Face.
    sprite->setCard(card("Qd"));
    EXPECT_EQ(sprite->getFrameName(), "card-back-0.png") << "still face down";
    sprite->setState(CardState::Face);
    EXPECT_EQ(sprite->getFrameName(), "big-icon-Q-2.png");
    EXPECT_EQ(sprite->getChildByName(CardSprite::HilightName), nullptr);
    sprite->setSelected(true);
    EXPECT_NE(sprite->getChildByName(CardSprite::HilightName), nullptr);
    // The highlight is a child of the sprite, and the sprite's own width stays that of a card with
    // it on.
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, testing::CardWidth);
}

// Clearing the selection has a side effect on a face-down card: it becomes Face, even though it
// was never selected. Code that unselects a hidden card therefore reveals it.
TEST_F(CardSpriteTest, UnselectingABackTurnsItFaceUp) {
    CardSprite* sprite = CardSprite::create();
    sprite->setCard(card("5c"));
    sprite->setSelected(false);
    EXPECT_EQ(sprite->getState(), CardState::Face);
    EXPECT_EQ(sprite->getFrameName(), "big-icon-5-3.png");
}

TEST_F(CardSpriteTest, APooledSpriteComesBackFaceDownAtTheOrigin) {
    CardSprite* sprite = CardSprite::getSprite();
    // Every property checked below is first moved off its resting value, so a reset that recycling
    // or reuse forgets shows up as a failure.
    sprite->setCard(card("9h"));
    sprite->setSelected(true);
    sprite->setPosition(40, 12);
    sprite->setRotation(30);
    sprite->setScale(0.6f);
    sprite->setOpacity(10);
    sprite->setVisible(false);
    CardSprite::recycleSprite(sprite);
    CardSprite* again = CardSprite::getSprite();
    // Getting the same object back depends on no older sprite waiting in the queue. The checks
    // after it would prove nothing on another sprite, so a mismatch ends the test here.
    ASSERT_EQ(again, sprite) << "the free queue hands out the oldest first";
    EXPECT_EQ(again->getState(), CardState::Back);
    EXPECT_EQ(again->getChildByName(CardSprite::HilightName), nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getPosition(), stage::Vec2(0, 0));
    EXPECT_FLOAT_EQ(again->getRotation(), 0);
    EXPECT_FLOAT_EQ(again->getScale(), 1);
    EXPECT_EQ(again->getOpacity(), 255);
    CardSprite::recycleSprite(again);
}

TEST_F(CardSpriteTest, FollowsTheStyleSettings) {
    CardSprite* sprite = CardSprite::create();
    sprite->setCard(card("Js"));
    sprite->setState(CardState::Face);
    // This sprite is not in the scene, yet a style changed after its creation reaches it at once.
    // The front style is tried while it is face up and the back style while it is face down, as
    // each affects the picture of its own side.
    gx::set<Data<DataKey::CardFrontStyle>>(1u);
    EXPECT_EQ(sprite->getFrameName(), "classic-icon-J-4.png");
    sprite->setState(CardState::Back);
    gx::set<Data<DataKey::CardBackStyle>>(2u);
    EXPECT_EQ(sprite->getFrameName(), "card-back-2.png");
    // A sprite made now reads the stored styles once it is on screen.
    CardSprite* fresh = CardSprite::create();
    // The stored back style is already 2 here, but creation alone does not read it, so the default
    // back still shows until addChild.
    EXPECT_EQ(fresh->getFrameName(), "card-back-0.png");
    scene_->addChild(fresh);
    EXPECT_EQ(fresh->getFrameName(), "card-back-2.png");
}

TEST_F(CardSpriteTest, ACloneIsANewSpriteOfTheSameCardAndState) {
    CardSprite* sprite = CardSprite::create();
    sprite->setCard(card("7d"));
    sprite->setSelected(true);
    CardSprite* copy = sprite->clone();
    EXPECT_NE(copy, sprite);
    EXPECT_EQ(copy->getCard(), card("7d"));
    EXPECT_TRUE(copy->isSelected());
}

// The entry names the card even while it lies face down, so a dump can tell hidden cards apart.
// The seat is null because the parent is the scene. An unselected card writes selected as false,
// but an unfocused one leaves out the focused key, so a reader must test for its presence.
TEST_F(CardSpriteTest, DescribesItsCardFaceAndHolderForTheDump) {
    CardSprite* sprite = CardSprite::create();
    sprite->setCard(card("3s"));
    scene_->addChild(sprite);
    nlohmann::json entry;
    sprite->describeForDump(entry);
    EXPECT_EQ(entry["card"], "3♠");
    EXPECT_EQ(entry["faceUp"], false);
    EXPECT_TRUE(entry["seat"].is_null()) << "on the table, not in a hand";
    EXPECT_EQ(entry["selected"], false);
    EXPECT_FALSE(entry.contains("focused"));
}

// Selection and focus are independent: each has its own child node and its own mark in the dump,
// and all four combinations are tried so that neither can hide or remove the other.
TEST_F(CardSpriteTest, TheFocusRingAndTheSelectionShowApartAndGoBackToThePool) {
    struct Case {
        bool selected, focused;
    };
    for (const Case c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.selected << c.focused);
        CardSprite* sprite = CardSprite::getSprite();
        sprite->setCard(card("9h"));
        sprite->setSelected(c.selected);
        sprite->setFocused(c.focused);
        nlohmann::json entry;
        sprite->describeForDump(entry);
        EXPECT_EQ(entry["selected"], c.selected);
        EXPECT_EQ(entry.contains("focused"), c.focused);
        EXPECT_EQ(sprite->getChildByName(CardSprite::FocusName) != nullptr, c.focused);
        EXPECT_EQ(sprite->getChildByName(CardSprite::HilightName) != nullptr, c.selected);
        // The sprite goes back with its marks still on, so clearing them is the pool's work and
        // not the caller's.
        CardSprite::recycleSprite(sprite);
        CardSprite* again = CardSprite::getSprite();
        EXPECT_FALSE(again->isFocused()) << "the pool hands out no focus";
        EXPECT_EQ(again->getChildByName(CardSprite::FocusName), nullptr);
        // Returning this one as well keeps the pool supplied for the next case.
        CardSprite::recycleSprite(again);
    }
}

}  // namespace
}  // namespace lanterra
