/*
 * Checks the row of sprites that shows a set of cards: where they sit, how tightly they are
 * spaced, in what order they stand and which sprites survive a change of cards. Cards go in as a
 * collection, then rearrange, sort or arrangeCard lays them out, and the tests read back positions
 * or the order as text. Layouts with a duration of 0 are checked at once, while animated ones need
 * run to step time forward first.
 */
#include <gtest/gtest.h>

#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "engine/core/Description.h"
#include "tests/app/interfaces/game-scene/cards/CardsFixture.h"

namespace lanterra {
namespace {

using testing::CardWidth;
using testing::CardsFixture;

// Gives each test a new row that is already a child of the scene. The base SetUp has to run first,
// because the row is added to the scene_ it prepares.
class CardSpriteCollectionTest : public CardsFixture {
protected:
    void SetUp() override {
        CardsFixture::SetUp();
        hand_ = CardSpriteCollection::create();
        scene_->addChild(hand_);
    }
    // The cards of the row, left to right.
    std::string row() const {
        std::string text;
        for (const CardSprite* sprite : hand_->getCardSprites())
            text += (text.empty() ? "" : " ") + engine::getDescription(sprite->getCard());
        return text;
    }
    // The pointer is used unchecked by most tests, so the card asked for must be in the row.
    CardSprite* sprite(const std::string& text) const { return hand_->findCardSprite(card(text)); }

    CardSpriteCollection* hand_ = nullptr;
};

TEST_F(CardSpriteCollectionTest, OneCardSitsOnTheCentreLine) {
    hand_->setAnchorPoint({0, 0.5f});
    hand_->addCard(card("4h"));
    hand_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    // The shift of the anchor: half the row's bounding width to the right.
    EXPECT_FLOAT_EQ(sprite("4h")->getPositionX(), CardWidth / 2);
    // The anchor's height of 0.5 gives no vertical shift, unlike its 0 across, so the card stays
    // on the line.
    EXPECT_FLOAT_EQ(sprite("4h")->getPositionY(), 0);
}

TEST_F(CardSpriteCollectionTest, ARowShrinksItsSpacingToFit) {
    struct Row {
        float maxWidth, maxDelta;
        float delta;
    };
    // Thirteen cards leave twelve gaps, and the last card needs its full width, hence (maxWidth -
    // CardWidth) / 12. The smaller of that and maxDelta is the spacing. In the second row 20 wins,
    // so the centres run from -120 to 120.
    const Row rows[] = {
        {600, 1000, (600 - CardWidth) / 12},  // the width decides
        {600, 20, 20},                        // the widest spacing decides
        {CardWidth, 50, 0},                   // no room: the cards pile up
    };
    hand_->setAnchorPoint({0.5f, 0.5f});  // no shift: the row is centred on 0
    hand_->addCollection(parse("3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.maxWidth);
        hand_->setMaxWidth(row.maxWidth);
        hand_->setMaxDelta(row.maxDelta);
        hand_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
        const auto& sprites = hand_->getCardSprites();
        EXPECT_NEAR(sprites.front()->getPositionX(), -6 * row.delta, 1e-3);
        EXPECT_NEAR(sprites.back()->getPositionX(), 6 * row.delta, 1e-3);
        EXPECT_NEAR(sprites[1]->getPositionX() - sprites[0]->getPositionX(), row.delta, 1e-3);
        // The drawing order follows the place in the row, 0 to 12, and has to hold even when the
        // spacing is 0.
        EXPECT_EQ(sprites.back()->getLocalZOrder(), 12) << "the right card covers the left";
    }
}

TEST_F(CardSpriteCollectionTest, AnimatedLayoutStartsFromTheSlotAndEndsInPlace) {
    hand_->setMaxWidth(400);
    hand_->setMaxDelta(30);
    hand_->addCollection(parse("3s 4s 5s"));
    // A duration of 0 puts the cards in place at once, which gives the later steps a settled row
    // to start from.
    hand_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    // Move the last card to the front, then sort back with animation: each
    // sprite starts where its new slot was, so nothing slides.
    hand_->arrangeCard(sprite("5s"), sprite("3s"));
    EXPECT_EQ(row(), "5♠ 3♠ 4♠");
    const float left = hand_->getCardSprites()[0]->getPositionX();
    hand_->rearrange(0.5f, CardSpriteCollection::getDefaultCardComparator(), true);
    EXPECT_EQ(row(), "3♠ 4♠ 5♠");
    // This is read before any time has passed: the 3♠ already stands at the leftmost place, which
    // the 5♠ held a moment ago.
    EXPECT_FLOAT_EQ(sprite("3s")->getPositionX(), left);
    // Running 0.6 seconds outlasts the 0.5 second layout. The 5♠ then ends two gaps of 30 from the
    // left, at left + 60.
    run(0.6f);
    EXPECT_FLOAT_EQ(sprite("3s")->getPositionX(), left);
    EXPECT_FLOAT_EQ(sprite("5s")->getPositionX(), left + 60);
}

// Pairs puts larger groups before smaller ones and orders equal groups by value: four eights come
// before two queens, and the lone three goes last although it is the lowest. Sequences brings runs
// forward, and the cards left over follow by value.
TEST_F(CardSpriteCollectionTest, ArrangesInTheThreeOrders) {
    struct Row {
        const char* hand;
        SortOrder order;
        const char* arranged;
    };
    const Row rows[] = {
        {"3s 3c 4d 4h 5s 5c 9d 9h Ks", SortOrder::Pairs, "3♠ 3♣ 4♦ 4♥ 5♠ 5♣ 9♦ 9♥ K♠"},
        {"Ks 9h 3s 5c 4d", SortOrder::ByValue, "3♠ 4♦ 5♣ 9♥ K♠"},
        // Runs of equal length: only the first reported one comes forward.
        {"3s 4s 5s 9c 10c Jc 2h", SortOrder::Sequences, "9♣ 10♣ J♣ 3♠ 4♠ 5♠ 2♥"},
        // The four of a kind and the longest run come forward, in value order.
        {"7s 7c 7d 7h 3s 4s 5s 6s Kh", SortOrder::Sequences, "3♠ 4♠ 5♠ 6♠ 7♠ 7♣ 7♦ 7♥ K♥"},
        {"7s 7c 7d 7h 3s 4s 5s 6s Kh", SortOrder::Pairs, "7♠ 7♣ 7♦ 7♥ 3♠ 4♠ 5♠ 6♠ K♥"},
        {"Qs Qc 8s 8c 8d 8h 3d", SortOrder::Pairs, "8♠ 8♣ 8♦ 8♥ Q♠ Q♣ 3♦"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        // The row is shared by all the cases, and addCollection adds to what is there, so the last
        // case's cards must go first.
        hand_->setCardCollection({});
        hand_->addCollection(parse(row.hand));
        hand_->sort(row.order);
        EXPECT_EQ(this->row(), row.arranged);
        // Sorting may move cards but must not lose or add one, and each card still has exactly one
        // sprite.
        EXPECT_EQ(hand_->getCollection(), parse(row.hand));
        EXPECT_EQ(hand_->getCardSprites().size(), hand_->getCollection().size());
    }
}

// Setting a new collection is a difference, not a rebuild: cards in both the old and new sets keep
// their sprite object. The selection belongs to the sprite, so making a new one for the 4♠ would
// drop the player's choice.
TEST_F(CardSpriteCollectionTest, KeepsSpritesOfCardsThatStay) {
    hand_->addCollection(parse("3s 4s 5s"));
    CardSprite* kept = sprite("4s");
    kept->setSelected(true);
    hand_->setCardCollection(parse("3s 4s 5s"));
    EXPECT_EQ(sprite("4s"), kept);
    EXPECT_TRUE(kept->isSelected());
    hand_->setCardCollection(parse("4s 6d"));
    EXPECT_EQ(sprite("4s"), kept);
    EXPECT_EQ(row(), "4♠ 6♦");
    EXPECT_EQ(hand_->getSelectedCardCollection(), parse("4s"));
}

TEST_F(CardSpriteCollectionTest, RemovingACardNotShownChangesNothing) {
    hand_->addCollection(parse("3s 4s"));
    hand_->removeCard(card("Ah"));
    EXPECT_EQ(row(), "3♠ 4♠");
    // The children are counted too, since the text of the row would not show a stray sprite left
    // under the node.
    EXPECT_EQ(hand_->getChildrenCount(), 2u);
}

// With a null target there is no card to stand before, so the 3♠ passes the 5♠ and becomes the
// rightmost.
TEST_F(CardSpriteCollectionTest, ArrangingBeforeACardNotInTheRowMovesToTheEnd) {
    hand_->addCollection(parse("3s 4s 5s"));
    hand_->arrangeCard(sprite("3s"), nullptr);
    EXPECT_EQ(row(), "4♠ 5♠ 3♠");
}

TEST_F(CardSpriteCollectionTest, WavesEveryCardUpAndBack) {
    hand_->addCollection(parse("3s 4s 5s"));
    hand_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    // The resting height is taken before the wave, as both the rise and the return are measured
    // against it. At 0.2 seconds the last card is more than 10 above it, and by 0.7 it is back.
    const float y = sprite("5s")->getPositionY();
    hand_->playWavingAnimation();
    run(0.2f);
    EXPECT_GT(sprite("5s")->getPositionY(), y + 10) << "the last card is up";
    run(0.5f);
    EXPECT_NEAR(sprite("5s")->getPositionY(), y, 1e-3);
}

}  // namespace
}  // namespace lanterra
