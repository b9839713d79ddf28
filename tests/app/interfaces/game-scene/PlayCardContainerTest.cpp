/*
 * Checks how a play lands on the table, first as a decision and then as nodes. The cards already
 * lying there, the cards played and whether seat 0 played them decide the sounds, the slam and the
 * long-straight flag, so that test needs no scene. The other tests put a container into the
 * running scene and step the clock past the 0.35 s given to each play, because plays are shown,
 * pushed back and removed over time.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/table/PlayCardContainer.h"
#include "engine/tarn/CardText.h"

namespace lanterra {
namespace {

using engine::tarn::CardCollection;
using Sound = SoundEffect;

CardCollection cards(const std::string& text) {
    return engine::tarn::parseCards(text).cards;
}

// Sound lists are compared as whole vectors, so the order here counts as well as the members.
const std::vector<Sound> CardSounds = {Sound::DrawCard0, Sound::DrawCard1};
const std::vector<Sound> Taunts = {Sound::TauntTasty, Sound::TauntFool, Sound::TauntGiveUp,
                                   Sound::TauntCaught, Sound::TauntBeaten};

TEST(PlayStyleTest, EveryPlayHasItsVoiceAndStrongOnesSlam) {
    struct Case {
        const char* table;
        const char* played;
        bool bySeatZero;
        std::vector<Sound> sounds;
        bool slam;
        bool longStraight;
    };
    // An empty table text means the play is a lead. Small differences mark the limits: a pair of
    // kings led slams and a pair of queens does not, and a three-card straight up to the queen
    // slams where one up to the six or the ten stays quiet. The same seven-card straight is
    // flagged long only for seat 0.
    const Case cases[] = {
        {"Kd", "2h", false, {Sound::SingleTwo}, true, false},
        {"", "2s 2c", false, {Sound::PairOfTwos}, true, false},
        {"2h", "5s 5c 5d 5h", false, {Sound::FourOfAKind}, true, false},
        {"", "2s 2c 2d 2h", false, {Sound::FourOfAKind}, true, false},
        {"4s 4c 4d", "9s 9c 9d", false, Taunts, true, false},
        {"3s 4s 5s 6s 7s", "4c 5c 6c 7c 8c", false, Taunts, true, false},
        {"9s 10s Js", "10h Jh Qh", false, Taunts, true, false},
        {"9h", "Jh", false, CardSounds, false, false},
        {"3s 4s 5s", "4c 5c 6c", false, CardSounds, false, false},
        {"", "3s 4s 5s 6s 7s 8s 9s", true, CardSounds, true, true},
        {"", "3s 4s 5s 6s 7s 8s 9s", false, CardSounds, true, false},
        {"", "Ks Kc", false, CardSounds, true, false},
        {"", "Qs Qc", false, CardSounds, false, false},
        {"", "7s 7c 7d", false, {Sound::TauntGiveUp}, true, false},
        {"", "8h 9h 10h", false, CardSounds, false, false},
        {"", "10h Jh Qh", false, {Sound::TauntGiveUp}, true, false},
        {"", "3s", false, CardSounds, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " <- " + c.played);
        const auto style =
            PlayCardContainer::choosePlayStyle(cards(c.table), cards(c.played), c.bySeatZero);
        EXPECT_EQ(style.sounds, c.sounds);
        EXPECT_EQ(style.slam, c.slam);
        EXPECT_EQ(style.longStraight, c.longStraight);
    }
}

class PlayCardContainerTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        area_ = PlayCardContainer::create();
        scene_->addChild(area_);
    }
    PlayCardContainer* area_ = nullptr;
};

TEST_F(PlayCardContainerTest, OlderPlaysArePushedBackGreyedAndFaded) {
    area_->playCollection(1, cards("3s"), 0.35f, false);
    CardSpriteCollection* first = area_->getCurrentCollection();
    step(0.4f);
    area_->playCollection(2, cards("5s"), 0.35f, false);
    CardSpriteCollection* second = area_->getCurrentCollection();
    EXPECT_FALSE(second->isVisible()) << "shown when its cards land";
    step(0.4f);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(area_->getLastCollection(), first);
    EXPECT_EQ(first->getColor(), (stage::Color3B{200, 200, 200}));
    EXPECT_FLOAT_EQ(first->getPositionY(), 20);
    // The container lets go of the oldest play once it has faded, so the test holds its own
    // reference to read the node afterwards; the release below balances it.
    first->retain();
    area_->playCollection(3, cards("9s"), 0.35f, false);
    step(0.2f);
    step(0.2f);
    EXPECT_EQ(first->getParent(), nullptr) << "faded out and gone";
    EXPECT_FLOAT_EQ(first->getPositionY(), 40);
    EXPECT_EQ(first->getOpacity(), 0);
    first->release();
    EXPECT_EQ(area_->getLastCollection(), second);
    EXPECT_EQ(second->getColor(), (stage::Color3B{200, 200, 200}));
    EXPECT_TRUE(area_->getCurrentCollection()->isVisible());
}

TEST_F(PlayCardContainerTest, ARoundStartsOnAnEmptyTable) {
    area_->playCollection(1, cards("3s"), 0.35f, false);
    area_->playCollection(2, cards("5s"), 0.35f, false);
    // Both plays are still in flight here, as no time has passed since they started. The step
    // after the clear runs beyond their 0.35 s, so a landing still pending would show up in the
    // count of children.
    area_->clear();
    EXPECT_EQ(area_->getCurrentCollection(), nullptr);
    EXPECT_EQ(area_->getLastCollection(), nullptr);
    step(0.5f);
    std::size_t collections = 0;
    for (stage::Node* child : area_->getChildren())
        collections += dynamic_cast<CardSpriteCollection*>(child) != nullptr;
    EXPECT_EQ(collections, 0u);
}

}  // namespace
}  // namespace lanterra
