// The desktop ads on a stepped director clock: what the cards report, when,
// and that nothing under a card can be pressed.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/events/EventKeyboard.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/plugin/ads/AdmobProtocolAds.h"
#include "platform/plugin/ads/RewardedVideoCard.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "tests/platform/core/StageFixture.h"
#include "tests/platform/plugin/AdTestSupport.h"

namespace veltro::plugin::ads {
namespace {

using testing::findInScene;
using testing::ResultLog;
using testing::tapAt;
using testing::tapNode;

// The tests count time in frames of this length, and run turns seconds into such frames.
constexpr float Frame = 1.0f / 60.0f;
// The listener receives plain integers, so the codes are converted once here.
constexpr int Interstitial = static_cast<int>(AdsResultCode::InterstitialClosed);
constexpr int VideoClosed = static_cast<int>(AdsResultCode::RewardedVideoClosed);
constexpr int Reward = static_cast<int>(AdsResultCode::RewardEarned);

// Puts the ad plug-in on a running scene and gathers what it reports. Results come from another
// thread, so tests wait for them through a ResultLog and do not read them straight after a step.
class AdmobProtocolAdsTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        ads_ = std::make_unique<AdmobProtocolAds>();
        ads_->setResultListener([this](int code, const std::string&) { results_.add(code); });
    }
    void TearDown() override {
        // The plug-in must go first. Members are destroyed in reverse order, so without this
        // results_ would die before ads_, whose listener still writes to it.
        ads_.reset();
        StageFixture::TearDown();
    }
    // Adding one half rounds to the nearest frame: 2 seconds give 120 frames even if the division
    // comes out a little under 120.
    static void run(float seconds) { step(Frame, static_cast<int>(seconds / Frame + 0.5f)); }
    void startVideo() {
        ads_->loadRewardedAd("video-unit");
        ads_->showRewardedAd();
        step(Frame);
        // A failure here leaves only this helper and the test goes on; tapNode then reports the
        // missing node without touching it.
        ASSERT_NE(findInScene(style::VideoCardName), nullptr);
    }

    std::unique_ptr<AdmobProtocolAds> ads_;
    ResultLog results_;
};

TEST_F(AdmobProtocolAdsTest, RewardedVideoPaysOutOnlyWhenItRunsToTheEnd) {
    struct Case {
        const char* name;
        float closeAfter;  // seconds; negative: never
        std::vector<int> codes;
    };
    // The reward is due when the video ends. Closing 0.1 s earlier, about six frames, reports only
    // the closing; closing half a second later, while the card still shows the reward, reports the
    // reward first and then the closing.
    const Case cases[] = {
        {"watched to the end", -1, {Reward, VideoClosed}},
        {"closed after two seconds", 2.0f, {VideoClosed}},
        {"closed a few frames before the end", style::VideoSeconds - 0.1f, {VideoClosed}},
        {"closed while the reward is shown", style::VideoSeconds + 0.5f, {Reward, VideoClosed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultLog log;
        ads_->setResultListener([&log](int code, const std::string&) { log.add(code); });
        startVideo();
        if (c.closeAfter >= 0) {
            run(c.closeAfter);
            tapNode(findInScene(style::CloseButtonName));
        } else {
            // With no tap the card has to close by itself once the hold is over; the extra 0.1 s
            // absorbs rounding to whole frames.
            run(style::VideoSeconds + style::RewardedHoldSeconds + 0.1f);
        }
        // The wait returns everything that has arrived, not just the number asked for, so an extra
        // code that is already there fails the comparison.
        EXPECT_EQ(log.waitFor(c.codes.size()), c.codes);
        EXPECT_EQ(findInScene(style::VideoCardName), nullptr);
        // Showing uses up the loaded ad, which is why startVideo loads one each time.
        EXPECT_FALSE(ads_->hasRewardedAd());
        // The log dies at the end of this pass, so the listener that refers to it has to be taken
        // off first.
        ads_->setResultListener(nullptr);
    }
}

TEST_F(AdmobProtocolAdsTest, CountdownShowsEverySecondAndTheBarFills) {
    startVideo();
    auto* countdown = dynamic_cast<stage::Label*>(findInScene(style::CountdownName));
    auto* card = dynamic_cast<RewardedVideoCard*>(findInScene(style::VideoCardName));
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(card, nullptr);
    std::vector<std::string> shown;
    float progress = 0.0f;
    // Two frames past the end are enough to see the last text, and few enough that the card is
    // still in its hold, so the pointers to it and its label stay valid.
    for (int frame = 0; frame < static_cast<int>(style::VideoSeconds / Frame) + 2; ++frame) {
        // Only changes are recorded: a number that stands for many frames is listed once, and a
        // skipped or returning one would show up in the list.
        if (shown.empty() || shown.back() != countdown->getString()) {
            shown.push_back(countdown->getString());
        }
        EXPECT_GE(card->getProgress(), progress);
        progress = card->getProgress();
        step(Frame);
    }
    // The check mark takes the place of a zero.
    const std::vector<std::string> expected = {"5", "4", "3", "2", "1", "\u2713"};
    EXPECT_EQ(shown, expected);
    EXPECT_FLOAT_EQ(progress, 1.0f);
}

TEST_F(AdmobProtocolAdsTest, InterstitialReportsWhenClosedByButtonOrBackKey) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        ResultLog log;
        ads_->setResultListener([&log](int code, const std::string&) { log.add(code); });
        ads_->loadInterstitialAd("interstitial-unit");
        ASSERT_TRUE(ads_->hasInterstitialAd());
        ads_->showInterstitialAd();
        // The ad is used up when it is shown, not when it is closed.
        EXPECT_FALSE(ads_->hasInterstitialAd());
        run(30.0f);  // an interstitial waits for the player, however long
        ASSERT_NE(findInScene(style::InterstitialCardName), nullptr);
        if (backKey) {
            stage::EventKeyboard key(stage::KeyCode::Back, false);
            stage::Director::getInstance().getEventDispatcher()->dispatchEvent(&key);
        } else {
            tapNode(findInScene(style::CloseButtonName));
        }
        EXPECT_EQ(log.waitFor(1), std::vector<int>{Interstitial});
        EXPECT_EQ(findInScene(style::InterstitialCardName), nullptr);
        ads_->setResultListener(nullptr);
    }
}

TEST_F(AdmobProtocolAdsTest, AnAdThatCannotBeShownStillCloses) {
    struct Case {
        const char* name;
        bool video;
        bool load;
        bool scene;
        int code;
    };
    // The closing code arrives even though no card came up, so a game that waits for it can go on.
    // A video that was not shown brings no reward.
    const Case cases[] = {
        {"interstitial never loaded", false, false, true, Interstitial},
        {"video never loaded", true, false, true, VideoClosed},
        {"interstitial with no scene running", false, true, false, Interstitial},
        {"video with no scene running", true, true, false, VideoClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultLog log;
        ads_->setResultListener([&log](int code, const std::string&) { log.add(code); });
        if (!c.scene) {
            // The scene is not put back for later passes, so the cases that need one must stand
            // before these in the table.
            stage::Director::getInstance().reset();
        }
        if (c.load) {
            c.video ? ads_->loadRewardedAd("unit") : ads_->loadInterstitialAd("unit");
        }
        c.video ? ads_->showRewardedAd() : ads_->showInterstitialAd();
        EXPECT_EQ(log.waitFor(1), std::vector<int>{c.code});
        EXPECT_EQ(ads_->getCard(), nullptr);
        ads_->setResultListener(nullptr);
    }
}

TEST_F(AdmobProtocolAdsTest, NothingUnderACardCanBePressed) {
    int presses = 0;
    auto* under = stage::Button::create();
    under->setAnchorPoint({0, 0});
    // The button fills the window, so a tap anywhere presses it unless something above takes the
    // touch.
    under->setContentSize(stage::Director::getInstance().getWinSize());
    under->addClickEventListener([&presses](stage::Ref*) { ++presses; });
    scene_->addChild(under);
    const stage::Vec2 corner{5, 5};
    tapAt(corner);
    // Shows that the button does react; otherwise a count that stays the same under the card would
    // prove nothing.
    ASSERT_EQ(presses, 1);

    ads_->loadInterstitialAd("unit");
    ads_->showInterstitialAd();
    step(Frame);
    tapAt(corner);
    // One tap near the edge and one in the middle of the 480 by 320 stage: the card has to stop
    // both.
    tapAt({240, 160});
    EXPECT_EQ(presses, 1);
    tapNode(findInScene(style::CloseButtonName));
    EXPECT_EQ(results_.waitFor(1), std::vector<int>{Interstitial});
    tapAt(corner);
    // Once closed, the card takes no more touches and the button works again.
    EXPECT_EQ(presses, 2);
}

// Reaches the nodes that are in the tree at the time of the call; one added later is not paused.
void pauseAll(stage::Node* node) {
    for (stage::Node* child : node->getChildren()) {
        pauseAll(child);
    }
    node->pause();
}

TEST_F(AdmobProtocolAdsTest, ADialogOpeningUnderTheCardDoesNotFreezeIt) {
    startVideo();
    // What a dialog does to everything below it when it opens.
    pauseAll(scene_.get());
    step(Frame);
    // startVideo found the card below the running scene, so the pause reached it too. The close
    // button must nevertheless answer after one more frame; the video had not ended, so no reward
    // is due.
    tapNode(findInScene(style::CloseButtonName));
    EXPECT_EQ(results_.waitFor(1), std::vector<int>{VideoClosed});
}

TEST_F(AdmobProtocolAdsTest, CardMovesToTheNextSceneAndKeepsCounting) {
    startVideo();
    // The scene changes while the card still pops up.
    stage::RefPtr<stage::Scene> next = stage::Scene::create();
    stage::Director::getInstance().replaceScene(next.get());
    step(Frame, 2);
    // Looked up again in the new scene, which shows that the card was moved there and did not go
    // away with the old one.
    auto* card = dynamic_cast<AdCard*>(findInScene(style::VideoCardName));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getScene(), next.get());
    // The change of scene interrupts the pop-up, and the panel must not be left at a size in
    // between.
    EXPECT_FLOAT_EQ(card->getPanel()->getScale(), 1.0f);
    // No slack is added here: the frames already stepped count towards the video, so this is more
    // than what remains.
    run(style::VideoSeconds + style::RewardedHoldSeconds);
    EXPECT_EQ(results_.waitFor(2), (std::vector<int>{Reward, VideoClosed}));
}

TEST_F(AdmobProtocolAdsTest, BannersSitWhereTheyAreMoved) {
    // The stage's view: 960 × 640 pixels for 480 × 320 points, density 1.
    struct Case {
        const char* name;
        int position;  // or -1: at the pixels below
        int x, y;
        stage::Vec2 expected;
    };
    const stage::Size window = stage::Director::getInstance().getWinSize();
    // At density 1 a dp is one pixel, and two pixels make a point, hence the half.
    const float height = style::BannerHeightDp / 2;
    // Pixels count from the top left, while the scene counts points from the bottom left. For
    // (100, 40) x is 100 / 2 = 50, and y is the window height less 40 / 2 = 20 and less the
    // banner's own height, because the position is that of its lower edge.
    const Case cases[] = {
        {"bottom centre", BottomCenterPosition, 0, 0, {0, 0}},
        {"top centre", TopCenterPosition, 0, 0, {0, window.height - height}},
        {"at pixels from the top left", -1, 100, 40, {50, window.height - 20 - height}},
    };
    ads_->createBannerAd("banner", FullWidthSize, static_cast<int>(style::BannerHeightDp));
    ads_->showAd("banner");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same banner is moved from case to case, so each move must replace the earlier place
        // and not add to it.
        c.position < 0 ? ads_->moveAd("banner", c.x, c.y) : ads_->moveAd("banner", c.position);
        stage::Node* strip = findInScene(style::BannerName);
        ASSERT_NE(strip, nullptr);
        EXPECT_FLOAT_EQ(strip->getPosition().x, c.expected.x);
        EXPECT_FLOAT_EQ(strip->getPosition().y, c.expected.y);
        EXPECT_FLOAT_EQ(strip->getContentSize().width, window.width);
        EXPECT_FLOAT_EQ(strip->getContentSize().height, height);
    }
    ads_->hideAd("banner");
    EXPECT_EQ(findInScene(style::BannerName), nullptr);
}

TEST_F(AdmobProtocolAdsTest, SizesInPixels) {
    // A full width is the 960 pixels of the view. At density 1 a plain size such as 32 stays as it
    // is, and a negative number that is no special code, such as -7, gives 0.
    const std::pair<int, int> cases[] = {
        {FullWidthSize, 960}, {BannerHeightSize, 50}, {32, 32}, {0, 0}, {-7, 0}};
    for (auto [code, pixels] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ads_->getSizeInPixels(code), pixels);
    }
}

}  // namespace
}  // namespace veltro::plugin::ads
