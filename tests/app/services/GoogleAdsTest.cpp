// The advertising service over a plug-in that reports what a test says, and
// over the desktop plug-in on a stepped clock.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "app/services/GoogleAds.h"
#include "platform/plugin/ads/AdStyle.h"
#include "tests/app/services/FakeAdsPlugin.h"
#include "tests/platform/core/StageFixture.h"
#include "tests/platform/plugin/AdTestSupport.h"

namespace lanterra {
namespace {

using veltro::plugin::ads::AdsResultCode;
// The fake plug-in reports plain integers, so the enum values are converted once here.
constexpr int InterstitialClosed = static_cast<int>(AdsResultCode::InterstitialClosed);
constexpr int VideoClosed = static_cast<int>(AdsResultCode::RewardedVideoClosed);
constexpr int Reward = static_cast<int>(AdsResultCode::RewardEarned);

class GoogleAdsTest : public StageFixture {
protected:
    std::unique_ptr<GoogleAds> make(std::deque<std::string> interstitials = {"i1"},
                                    std::deque<std::string> videos = {"v1"}) {
        auto ads = std::make_unique<GoogleAds>("banner", "native", "", std::move(interstitials),
                                               std::move(videos));
        // Read after the service is built, because building it may make a new plug-in and the fake
        // hands out the latest one.
        plugin_ = fake_.get();
        return ads;
    }
    // Reports each code from the platform's thread, then lets a frame run.
    void report(std::initializer_list<int> codes) {
        // Each report waits for its thread to finish, so the codes arrive in the order given, and
        // the single frame afterwards delivers them all. The frame has zero length, so no time
        // passes.
        for (int code : codes) {
            plugin_->report(code);
        }
        step(0.0f);
    }

    testing::FakeAdsPluginScope fake_;
    testing::FakeAdsPlugin* plugin_ = nullptr;
};

TEST_F(GoogleAdsTest, StartsByLoadingBothKindsAndPlacingTheBanner) {
    auto ads = make();
    // The whole list is compared, so order counts and so does absence: the native id is passed to
    // the service, but nothing is asked for it at the start.
    const std::vector<std::string> expected = {"initialize " THIRTEEN_ADS_APPLICATION_ID,
                                               "load interstitial i1", "load video v1",
                                               "banner banner -1x50", "move banner to 4"};
    EXPECT_EQ(plugin_->takeCalls(), expected);
}

TEST_F(GoogleAdsTest, RewardedVideoAnswersByTheOrderOfTheResults) {
    struct Case {
        const char* name;
        std::vector<int> codes;
        std::optional<bool> answer;  // none: still waiting
    };
    const Case cases[] = {
        {"reward, then closed", {Reward, VideoClosed}, true},
        {"closed without a reward", {VideoClosed}, false},
        {"closed, then a late reward", {VideoClosed, Reward}, false},
        {"reward alone", {Reward}, true},
        {"an interstitial closing", {InterstitialClosed}, std::nullopt},
        {"a code nobody knows", {12, 0, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so a request left waiting by one case can't be answered by
        // the codes of the next.
        auto ads = make();
        std::vector<bool> answers;
        ads->showRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
        for (int code : c.codes) {
            // One code per frame. For "closed, then a late reward" the closing is handled a frame
            // earlier, so the answer is already false when the reward arrives.
            report({code});
        }
        // Counting catches a double answer: a reward followed by a closing brings two results but
        // must call back once.
        EXPECT_EQ(answers.size(), c.answer ? 1u : 0u);
        if (c.answer && !answers.empty()) {
            EXPECT_EQ(answers.front(), *c.answer);
        }
    }
}

TEST_F(GoogleAdsTest, ResultsAreHandledOnTheMainThreadAtTheNextFrame) {
    auto ads = make();
    std::vector<std::thread::id> threads;
    ads->showRewardedVideo([&threads](bool) { threads.push_back(std::this_thread::get_id()); });
    plugin_->report(Reward);
    // The reporting thread has already ended here, so an empty list shows that the result was
    // queued and not handled on that thread.
    EXPECT_TRUE(threads.empty());
    step(0.0f);
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.front(), std::this_thread::get_id());
}

TEST_F(GoogleAdsTest, RequestsWhileAVideoIsOnScreenShareItsAnswer) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "closed early");
        auto ads = make();
        plugin_->takeCalls();
        std::vector<bool> answers;
        ads->showRewardedVideo([&answers](bool r) { answers.push_back(r); });
        ads->showRewardedVideo([&answers](bool r) { answers.push_back(r); });
        // The second request shows nothing new; its callback joins the one already waiting, and
        // both get the same answer.
        EXPECT_EQ(plugin_->takeCalls(), std::vector<std::string>{"show video"});
        if (rewarded) {
            report({Reward});
        }
        report({VideoClosed});
        // In the rewarded round both callbacks are answered by the reward, and the closing that
        // follows must not add a third or fourth entry.
        EXPECT_EQ(answers, (std::vector<bool>{rewarded, rewarded}));
    }
}

TEST_F(GoogleAdsTest, NoAdReadyAnswersAtOnceAndLoadsTheNext) {
    auto ads = make({"i1", "i2"}, {"v1", "v2"});
    // Changed only after the service is built, so the loads at the start have already taken i1 and
    // v1.
    plugin_->interstitialReady = false;
    plugin_->videoReady = false;
    plugin_->takeCalls();
    int completed = 0;
    std::vector<bool> answers;
    ads->showInterstitialAd([&completed]() { ++completed; });
    ads->showRewardedVideo([&answers](bool r) { answers.push_back(r); });
    // No frame has run since the requests: with no ad ready, both callbacks are called before the
    // show methods return.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    const std::vector<std::string> loads = {"load interstitial i2", "load video v2"};
    EXPECT_EQ(plugin_->takeCalls(), loads);
}

TEST_F(GoogleAdsTest, EveryLoadTakesTheNextIdInTurn) {
    auto ads = make({"i1", "i2"}, {"v1", "v2", "v3"});
    plugin_->takeCalls();
    // The first ids were used at the start, so three rounds load i2, i1, i2 and v2, v3, v1. Lists
    // of different lengths show that each kind keeps its own turn. Each load comes after the
    // closing and before the next show.
    for (int round = 0; round < 3; ++round) {
        ads->showInterstitialAd([]() {});
        report({InterstitialClosed});
        ads->showRewardedVideo([](bool) {});
        report({VideoClosed});
    }
    const std::vector<std::string> expected = {
        "show interstitial", "load interstitial i2", "show video", "load video v2",
        "show interstitial", "load interstitial i1", "show video", "load video v3",
        "show interstitial", "load interstitial i2", "show video", "load video v1",
    };
    EXPECT_EQ(plugin_->takeCalls(), expected);
}

TEST_F(GoogleAdsTest, NoIdsMeansNoLoads) {
    // With both lists empty the load calls vanish, while the initialising and the banner stay as
    // they were.
    auto ads = make({}, {});
    const std::vector<std::string> expected = {"initialize " THIRTEEN_ADS_APPLICATION_ID,
                                               "banner banner -1x50", "move banner to 4"};
    EXPECT_EQ(plugin_->takeCalls(), expected);
}

TEST_F(GoogleAdsTest, AResultForAServiceThatIsGoneIsDropped) {
    auto ads = make();
    bool called = false;
    ads->showRewardedVideo([&called](bool) { called = true; });
    plugin_->report(Reward);
    // The order matters: the result is already queued when the service goes away, and only the
    // next frame would deliver it. The callback must not be reached through the destroyed service.
    ads.reset();
    step(0.0f);
    EXPECT_FALSE(called);
}

TEST_F(GoogleAdsTest, BannerSizeIsInPoints) {
    // 960 × 640 pixels show 480 × 320 points.
    auto ads = make();
    // The fake answers 960 pixels for code -1 and 100 for other codes; at two pixels to a point
    // these become 480 and 50.
    const stage::Size size = ads->getBannerAdSize();
    EXPECT_FLOAT_EQ(size.width, 480);
    EXPECT_FLOAT_EQ(size.height, 50);
}

// The desktop plug-in itself, frame by frame.
class RewardedVideoFlowTest : public StageFixture {
protected:
    static constexpr float Frame = 1.0f / 60.0f;
    // Turns seconds into whole frames. The added half rounds to the nearest, so one second gives
    // 60 frames even if the division lands slightly below 60.
    static void run(float seconds) { step(Frame, static_cast<int>(seconds / Frame + 0.5f)); }
};

TEST_F(RewardedVideoFlowTest, PaysOnlyWhenWatchedToTheEnd) {
    namespace style = veltro::plugin::ads::style;
    struct Case {
        const char* name;
        float closeAfter;  // negative: never
        bool answer;
    };
    const Case cases[] = {
        {"watched to the end", -1, true},
        {"closed after one second", 1.0f, false},
        {"closed just before the end", style::VideoSeconds - 0.2f, false},
    };
    // One service serves all the cases, so each case needs the video that was loaded when the one
    // before it closed.
    GoogleAds ads("banner", "", "", {"i1"}, {"v1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> answers;
        ASSERT_TRUE(ads.hasRewardedVideo());
        ads.showRewardedVideo([&answers](bool r) { answers.push_back(r); });
        // One frame passes before anything looks for the card's close button in the scene.
        step(Frame);
        if (c.closeAfter >= 0) {
            run(c.closeAfter);
            veltro::plugin::testing::tapNode(
                veltro::plugin::testing::findInScene(style::CloseButtonName));
        } else {
            // Nobody taps in this case: the card is left alone for the length of the video and the
            // hold after it, and the answer must still come.
            run(style::VideoSeconds + style::RewardedHoldSeconds);
        }
        // Results come over the plug-in's thread; frames go on until the answer
        // is in and the closing has loaded the next video.
        for (int frame = 0; (answers.empty() || !ads.hasRewardedVideo()) && frame < 5000; ++frame) {
            // The real pause gives the plug-in's thread time to run, and the zero-length frame
            // handles its results without moving the ad's clock. After 5000 rounds the loop gives
            // up, so a lost answer fails the test instead of hanging it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step(0.0f);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
}

}  // namespace
}  // namespace lanterra
