/*
 * Drives the small shared widgets through the dialog fixture: the felt background, the sound and
 * music buttons, the waiting dialog and the VIP layer. A test creates a widget, puts it into the
 * scene or shows it on the dialog stack, changes stored data or presses it, and then reads back
 * what it displays. Animations are moved on with step() rather than by waiting, so the step counts
 * decide how far an animation has come when it is checked.
 */
#include <gtest/gtest.h>

#include "app/common/dialogs/BackgroundSprite.h"
#include "app/common/dialogs/MusicButton.h"
#include "app/common/dialogs/SoundButton.h"
#include "app/common/dialogs/VipLevelUpLayer.h"
#include "app/common/dialogs/WaitingDialog.h"
#include "app/common/dialogs/WaitingSprite.h"
#include "app/widgets/MultilingualLabel.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra::testing {
namespace {

using WidgetsTest = DialogFixture;

TEST_F(WidgetsTest, TheBackgroundFollowsTheStoredChoiceAndCoversTheWindow) {
    // Pictures of the felt's 2:1 shape stand in for the real ones.
    std::filesystem::create_directories(folder_.file("pictures"));
    // 720 by 360 pixels at four bytes each, with every byte 255; only the size matters here, since
    // the scale checks below divide by it.
    std::vector<std::uint8_t> pixels(720 * 360 * 4, 255);
    stage::RefPtr<stage::Image> felt(stage::Image::create());
    ASSERT_TRUE(felt->initWithRawData(pixels.data(), 720, 360, false));
    // One picture is saved under the names of indices 0 to 2, so both choices made below find a
    // file.
    for (unsigned i = 0; i < 3; ++i)
        ASSERT_TRUE(
            felt->saveToPNG(folder_.file("pictures/" + BackgroundSprite::getPictureName(i))));
    files_.addSearchPath(folder_.file("pictures"));
    // Stored before the sprites are created, so the first check covers the choice a new sprite
    // starts with.
    gx::set<Data<DataKey::BackgroundIndex>>(2u);
    auto* covering = BackgroundSprite::create(ResolutionPolicy::NoBorder);
    auto* stretched = BackgroundSprite::create(ResolutionPolicy::ExactFit);
    scene_->addChild(covering);
    scene_->addChild(stretched);
    EXPECT_EQ(covering->getShownIndex(), 2u);

    // Both sprites are already in the scene, so this checks that a later change reaches living
    // sprites without creating them again.
    gx::set<Data<DataKey::BackgroundIndex>>(0u);
    EXPECT_EQ(covering->getShownIndex(), 0u);
    EXPECT_EQ(stretched->getShownIndex(), 0u);
    const stage::Size window = stage::Director::getInstance().getWinSize();
    // NoBorder takes the larger factor on both axes, so the picture keeps its proportions and may
    // run over one pair of edges; ExactFit scales each axis by its own factor. In a window of 1280
    // by 720, sx is 1.78 and sy is 2, so the covering sprite would be scaled by 2 both ways.
    const float sx = window.width / 720;
    const float sy = window.height / 360;
    EXPECT_FLOAT_EQ(covering->getScaleX(), std::max(sx, sy));
    EXPECT_FLOAT_EQ(covering->getScaleY(), std::max(sx, sy));
    EXPECT_FLOAT_EQ(stretched->getScaleX(), sx);
    EXPECT_FLOAT_EQ(stretched->getScaleY(), sy);
}

TEST_F(WidgetsTest, AFreshSaveStoresTheDefaultBackground) {
    auto* background = BackgroundSprite::create(ResolutionPolicy::NoBorder);
    scene_->addChild(background);
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::BackgroundIndex>>(), 1u);
    EXPECT_EQ(background->getShownIndex(), 1u);
}

TEST_F(WidgetsTest, SoundAndMusicButtonsSwitchTheirKindAndReportIt) {
    auto* sound = SoundButton::create();
    auto* music = MusicButton::create();
    scene_->addChild(sound);
    scene_->addChild(music);
    // Compares the frame of the normal-state renderer with the cached one, so the checks see the
    // picture in use and not just a flag.
    auto frameOf = [](stage::Button* button) {
        return button->getRendererNormal()->getSpriteFrame();
    };
    auto& frames = stage::SpriteFrameCache::getInstance();
    EXPECT_EQ(frameOf(sound), frames.getSpriteFrameByName("btn-sound-on.png"));
    EXPECT_EQ(frameOf(music), frames.getSpriteFrameByName("btn-music-on.png"))
        << "each kind shows its own picture";
    // Backs up the two checks above: two null frames would also compare equal, but they could not
    // differ from each other.
    ASSERT_NE(frameOf(music), frameOf(sound));

    sound->onPressed();
    EXPECT_FALSE(audio_.sound);
    EXPECT_TRUE(audio_.music);
    EXPECT_EQ(frameOf(sound), frames.getSpriteFrameByName("btn-sound-off.png"));
    music->onPressed();
    EXPECT_EQ(frameOf(music), frames.getSpriteFrameByName("btn-music-off.png"));
    music->onPressed();
    EXPECT_TRUE(audio_.music);
    // Each press reports the state it leads to, in order: sound off, music off, music on again.
    EXPECT_EQ(analytics_.events,
              (std::vector<std::string>{"Sound button/Disabled//-1", "Music button/Disabled//-1",
                                        "Music button/Enabled//-1"}));
    // One effect is recorded per press, including the press that turns the sound off.
    EXPECT_EQ(audio_.effects.size(), 3u);
}

TEST_F(WidgetsTest, TheWaitingDialogTurnsItsChipInTheWindowsMiddle) {
    stage::RefPtr<WaitingDialog> waiting = WaitingDialog::create();
    ASSERT_NE(waiting->getWaitingSprite(), nullptr);
    show(waiting.get());
    stage::Sprite* chip = waiting->getWaitingSprite()->getWaitingRun();
    ASSERT_NE(chip, nullptr);
    const stage::Size window = stage::Director::getInstance().getWinSize();
    // A position is relative to the parent, so the parent does the conversion before it is
    // compared with the window's middle.
    const stage::Vec2 at = chip->getParent()->convertToWorldSpace(chip->getPosition());
    EXPECT_NEAR(at.x, window.width / 2, 0.01);
    EXPECT_NEAR(at.y, window.height / 2, 0.01);
    // A quarter turn in 0.15 s.
    const float before = chip->getRotation();
    // Nine steps make up the 0.15 s, so one step is a sixtieth of a second; the tolerance is one
    // degree.
    step(9);
    EXPECT_NEAR(chip->getRotation() - before, 90, 1);
    // Only the end of the advertisement takes it away.
    waiting->onClickedOutside();
    // The extra steps give a close time to take effect, so a dialog still on the stack shows that
    // the click was ignored.
    step(3);
    EXPECT_EQ(stack().size(), 1u);
    waiting->hide();
    step(3);
    EXPECT_TRUE(stack().empty());
}

TEST_F(WidgetsTest, TheVipLayerTellsUpDownOrTop) {
    struct Case {
        bool up;
        bool max;
        int stars;
        const char* key;
        const char* name;
    };
    // The stars decide the rank's name and the two flags decide the sentence. In the last row both
    // flags are set, and the text for the top rank wins over the one for going up.
    const Case cases[] = {
        {true, false, 7, "vip_level_up_layer_result_up", "VÀNG"},
        {false, false, 2, "vip_level_up_layer_result_down", "ĐỒNG"},
        {true, true, 50, "vip_level_up_layer_result_max", "TITAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        gx::set<Data<DataKey::Stars>>(c.stars);
        auto* layer = VipLevelUpLayer::openNode();
        ASSERT_NE(layer, nullptr);
        layer->setIsLevelUp(c.up);
        layer->setIsMaxRank(c.max);
        show(layer);
        EXPECT_EQ(layer->getTxtResult()->getKey(), c.key);
        EXPECT_EQ(layer->getTxtVip()->getString(), c.name);
        // Its emblem keeps pulsing between the two sizes.
        step(120);
        // At a sixtieth of a second per step, these checks fall two and four seconds after the
        // layer is shown, with the scale once above and once below 1.
        EXPECT_GT(layer->getVipIcon()->getScale(), 1.0f);
        step(120);
        EXPECT_LT(layer->getVipIcon()->getScale(), 1.0f);
        // Each case closes its layer, so the next one starts with an empty stack.
        layer->onBackButtonPressed();
        step(3);
        EXPECT_TRUE(stack().empty());
    }
    EXPECT_EQ(text("vip_level_up_layer_result_max"), "Bạn đã đạt VIP cao nhất!");
}

}  // namespace
}  // namespace lanterra::testing
