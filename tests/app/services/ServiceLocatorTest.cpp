/*
 * Exercises the registry of services: what an empty slot answers, how registering replaces or adds
 * up, and what the factories build for each type number. The slots are static, so a registration
 * outlives the test that made it, and the fixture empties all five before it takes the stage down.
 * A probe that counts its living instances shows when the registry destroys what it was given. The
 * defaults kept by the empty configuration are tested directly, without the registry. The last
 * test uses no fixture and leaves its services registered, so part of what it exercises happens
 * after its body, when the process exits.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/services/AdsBuilder.h"
#include "app/services/AnalyticsFactory.h"
#include "app/services/AudioFactory.h"
#include "app/services/CommonAudio.h"
#include "app/services/ConfigFactory.h"
#include "app/services/GoogleAds.h"
#include "app/services/GoogleAnalytics.h"
#include "app/services/MessageFactory.h"
#include "app/services/NullAds.h"
#include "app/services/NullAnalytics.h"
#include "app/services/NullConfig.h"
#include "app/services/ServiceLocator.h"
#include "platform/core/base/Log.h"
#include "tests/app/services/FakeAdsPlugin.h"
#include "tests/platform/core/AssertionCounter.h"
#include "tests/platform/core/StageFixture.h"
#include "tests/platform/plugin/AdTestSupport.h"

namespace lanterra {
namespace {

// Counts how many of its kind are alive, and what it was asked.
class Probe : public NullAds, public NullAnalytics {
public:
    // The list may be left out when the probe stands in for advertising; the tracking methods
    // write through the pointer and need a real one.
    explicit Probe(std::string name, std::vector<std::string>* heard = nullptr)
        : name_(std::move(name)), heard_(heard) {
        ++alive;
    }
    // The registry holds the probe through a base type, so the count falls only because the
    // destructor is virtual.
    ~Probe() override { --alive; }
    void trackScreen(const std::string& screen) const override {
        heard_->push_back(name_ + ":" + screen);
    }
    void trackGameEnd(const std::string& mode, const std::string&, int ranking) const override {
        // The second argument is ignored, so ("score", "hard", 2) is noted by probe "a" as
        // "a:score2".
        heard_->push_back(name_ + ":" + mode + std::to_string(ranking));
    }
    // One count for all probes. It returns to zero only if each test that registers probes also
    // has them destroyed.
    static inline int alive = 0;

private:
    std::string name_;
    std::vector<std::string>* heard_;
};

class ServiceLocatorTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Created after the stage is set up, so assertions raised during the set-up are not
        // counted.
        assertions_.emplace();
    }
    void TearDown() override {
        // The services go first, while the stage they may use still exists and the assertion
        // counter is still in place.
        ServiceLocator::deregisterAds();
        ServiceLocator::deregisterAnalytics();
        ServiceLocator::deregisterAudio();
        ServiceLocator::deregisterConfig();
        ServiceLocator::deregisterMessage();
        assertions_.reset();
        StageFixture::TearDown();
    }

    std::optional<AssertionCounter> assertions_;
};

TEST_F(ServiceLocatorTest, EmptySlotsAnswerWithTheirStandIns) {
    AdsInterface* ads = ServiceLocator::getAds();
    // Asserted because the lines below call through this pointer.
    ASSERT_NE(dynamic_cast<NullAds*>(ads), nullptr);
    EXPECT_FALSE(ads->hasInterstitialAd());
    EXPECT_FALSE(ads->hasRewardedVideo());
    EXPECT_FLOAT_EQ(ads->getBannerAdSize().width, 0);
    EXPECT_FLOAT_EQ(ads->getBannerAdSize().height, 0);
    std::vector<bool> answers;
    int completed = 0;
    ads->showRewardedVideo([&answers](bool r) { answers.push_back(r); });
    ads->showInterstitialAd([&completed]() { ++completed; });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ServiceLocator::getAds(), ads);

    EXPECT_NE(dynamic_cast<MultiAnalytics*>(ServiceLocator::getAnalytics()), nullptr);
    EXPECT_NE(dynamic_cast<NullConfig*>(ServiceLocator::getConfig()), nullptr);
    EXPECT_EQ(ServiceLocator::getMessage(), nullptr);
    // These empty slots are a normal state and raise nothing. Audio is left out here because
    // asking for it early does raise an assertion, as the next test shows.
    EXPECT_EQ(assertions_->count(), 0);
}

TEST_F(ServiceLocatorTest, AudioAskedForTooEarlyIsSilentAndReported) {
    AudioInterface* audio = ServiceLocator::getAudio();
    ASSERT_NE(audio, nullptr);
    // Asking raises exactly one assertion yet still returns a usable object, and the calls below
    // only have to pass without harm.
    EXPECT_EQ(assertions_->count(), 1);
    EXPECT_FALSE(audio->isSoundEffectEnabled());
    audio->playSoundEffect(SoundEffect::ButtonClick);
    audio->pause();
    audio->resume();
}

TEST_F(ServiceLocatorTest, RegisteringReplacesAndDestroysThePreviousService) {
    ServiceLocator::registerAds(std::make_unique<Probe>("first"));
    EXPECT_EQ(Probe::alive, 1);
    ServiceLocator::registerAds(std::make_unique<Probe>("second"));
    // Still one alive, not two: the first probe was destroyed when the second took its slot.
    EXPECT_EQ(Probe::alive, 1);
    ServiceLocator::deregisterAds();
    EXPECT_EQ(Probe::alive, 0);
    // Emptied, the slot answers with no advertising again.
    EXPECT_NE(dynamic_cast<NullAds*>(ServiceLocator::getAds()), nullptr);
}

TEST_F(ServiceLocatorTest, AnalyticsAddUpAndHearEveryCallInOrder) {
    std::vector<std::string> heard;
    ServiceLocator::registerAnalytics(std::make_unique<Probe>("a", &heard));
    ServiceLocator::registerAnalytics(std::make_unique<Probe>("b", &heard));
    // A null service adds no listener, and the calls that follow must reach the two probes without
    // tripping over it.
    ServiceLocator::registerAnalytics(nullptr);
    ServiceLocator::getAnalytics()->trackScreen("home");
    ServiceLocator::getAnalytics()->trackGameEnd("score", "hard", 2);
    // Each call goes to all the listeners, in the order they were registered, before the next call
    // is made.
    const std::vector<std::string> expected = {"a:home", "b:home", "a:score2", "b:score2"};
    EXPECT_EQ(heard, expected);
    ServiceLocator::deregisterAnalytics();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(ServiceLocatorTest, ReplacingTheAdsKeepsTheirSharedPlugIn) {
    testing::FakeAdsPluginScope fake;
    ServiceLocator::registerAds(AdsBuilder(1).setRewardedVideoId("v1").build());
    testing::FakeAdsPlugin* plugin = fake.get();
    // The new service is built before registerAds() is entered, so for a moment both exist; only
    // then does the old one give way.
    ServiceLocator::registerAds(AdsBuilder(1).setRewardedVideoId("v1").build());
    // The same pointer means the factory did not run a second time, so the report below reaches
    // the service now registered.
    EXPECT_EQ(fake.get(), plugin);
    std::vector<bool> answers;
    ServiceLocator::getAds()->showRewardedVideo([&answers](bool r) { answers.push_back(r); });
    // The answer expected below is true, so this code has to count as a reward.
    plugin->report(75);
    step(0.0f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ServiceLocatorTest, FactoriesByType) {
    // Keeps the desktop plug-in out of the advertising services built further down.
    testing::FakeAdsPluginScope fake;
    EXPECT_NE(dynamic_cast<CommonAudio*>(AudioFactory::create(1).get()), nullptr);
    for (int type : {0, 2, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(AudioFactory::create(type), nullptr);
        EXPECT_EQ(MessageFactory::create(type), nullptr);
    }
    // The numbering differs between factories: for analytics 0 is the Google service and 1 the
    // null one, while for advertising 0 is null and 1 is Google.
    EXPECT_NE(dynamic_cast<GoogleAnalytics*>(AnalyticsFactory::create(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<NullAnalytics*>(AnalyticsFactory::create(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<NullConfig*>(ConfigFactory::create(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<NullConfig*>(ConfigFactory::create(1).get()), nullptr);
    // Both known types give the null configuration, but an unknown number gives no object at all.
    EXPECT_EQ(ConfigFactory::create(2), nullptr);
    struct AdsCase {
        int type;
        const char* kind;
    };
    // Only the first element names its type; the list takes its element type from that one, and
    // the rest convert to it.
    for (const AdsCase& c :
         {AdsCase{0, "null"}, {1, "google"}, {2, "null"}, {3, "none"}, {-1, "none"}}) {
        SCOPED_TRACE(c.type);
        auto built = AdsBuilder(c.type).build();
        // "other" keeps an unexpected class apart from a null pointer, so a failure tells which of
        // the two came back.
        const std::string kind = dynamic_cast<GoogleAds*>(built.get()) ? "google"
                                 : dynamic_cast<NullAds*>(built.get()) ? "null"
                                 : built                               ? "other"
                                                                       : "none";
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(ServiceLocatorTest, NullConfigKeepsDefaultsAsText) {
    NullConfig config;
    config.setDefaultBool("sound", true);
    config.setDefaultBool("music", false);
    // Too large for 32 bits, so a conversion through a narrower type would show.
    config.setDefaultLong("money", -9000000000LL);
    config.setDefaultDouble("ratio", 0.25);
    config.setDefaultString("name", "Mười Ba");
    EXPECT_TRUE(config.getBool("sound"));
    EXPECT_FALSE(config.getBool("music"));
    EXPECT_EQ(config.getString("sound"), "true");
    EXPECT_EQ(config.getLong("money"), -9000000000LL);
    EXPECT_DOUBLE_EQ(config.getDouble("ratio"), 0.25);
    EXPECT_EQ(config.getString("name"), "Mười Ba");
    // Text that is no truth value reads as false and does not throw, unlike the number getters in
    // the next test.
    EXPECT_FALSE(config.getBool("name"));
    // A name has one default whatever its type: the number replaces the earlier "true".
    config.setDefaultLong("sound", 3);
    EXPECT_EQ(config.getLong("sound"), 3);
}

TEST_F(ServiceLocatorTest, NullConfigRefusesWhatItCannotAnswer) {
    NullConfig config;
    config.setDefaultString("word", "chip");
    // Two kinds of failure are told apart by exception type: an unknown name gives out_of_range,
    // and a known name whose text is not a number gives invalid_argument.
    EXPECT_THROW(config.getString("missing"), std::out_of_range) << "no default";
    EXPECT_THROW(config.getLong("missing"), std::out_of_range) << "no default";
    EXPECT_THROW(config.getLong("word"), std::invalid_argument) << "not a number";
    EXPECT_THROW(config.getDouble("word"), std::invalid_argument) << "not a number";
}

}  // namespace
}  // namespace lanterra

namespace lanterra {
namespace {

// The game may leave its services registered at exit: the registry then
// destroys them after the engine's caches, with a card and a banner up.
TEST(ServiceLocatorExitTest, ServicesLeftRegisteredGoQuietlyAtExit) {
    auto& director = stage::Director::getInstance();
    director.reset();
    director.runWithScene(stage::Scene::create());
    // A zero-length frame lets the director take up the new scene before anything is shown on it.
    director.stepFrame(0);
    ServiceLocator::registerAds(
        AdsBuilder(1).setBannerAdId("banner").setRewardedVideoId("video").build());
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(0));
    ServiceLocator::getAds()->showBannerAd();
    // The video is never closed, so this request is still waiting for its answer when the process
    // exits.
    ServiceLocator::getAds()->showRewardedVideo([](bool) {});
    director.stepFrame(1.0f / 60.0f);
    // Makes sure the card really is in the scene; without it the exit would have less to destroy
    // and the test would prove little. Don't deregister the services here, as leaving them is the
    // point.
    EXPECT_NE(veltro::plugin::testing::findInScene("adVideoCard"), nullptr);
}

}  // namespace
}  // namespace lanterra
