/*
 * Builds the surroundings a dialog needs before each test and takes them down afterwards. The
 * service locator owns the fakes, while their logs are members of the fixture, so a test can read
 * what was asked of a service and set what it answers. A test fills the store, opens a dialog
 * node, hands it to show, calls its handlers, steps some frames and then looks at the stack, the
 * store and the logs. Resources, frames, loaders and services must be in place before a scene file
 * is opened, and the services must go before the logs they write to.
 */
#pragma once
// Dialogs without a window: a running scene stepped frame by frame, a store
// in a temporary folder, the real scene files and string tables, blank
// stand-ins for every sprite frame the dialogs' scene files name, and
// services that record what the dialogs ask of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/common/LanguageSwitcher.h"
#include "app/common/dialogs/DialogLoaders.h"
#include "app/components/DataKey.h"
#include "app/interfaces/home-scene/layer/HomeDialogLoaders.h"
#include "app/interfaces/settings-scene/SettingsLoaders.h"
#include "app/services/AdsInterface.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/NullAudio.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/WidgetLoaders.h"
#include "gx/data/Data.h"
#include "gx/dialog/Dialog.h"
#include "gx/dialog/DialogManager.h"
#include "gx/loader/Loaders.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra::testing {

// Kept apart from the fake because the locator owns that one. The two switches are its whole
// state: a test can preset them, and a dialog's change shows up here.
struct AudioLog {
    std::vector<SoundEffect> effects;
    bool sound = true;
    bool music = true;
};

// Calls that are not overridden keep the behaviour of NullAudio. The log is held by reference and
// must outlive the service, which the fixture ensures by deregistering in TearDown.
class FakeAudio : public NullAudio {
public:
    explicit FakeAudio(AudioLog& log) : log_(log) {}
    bool isSoundEffectEnabled() const override { return log_.sound; }
    void setSoundEffectEnabled(bool enabled) override { log_.sound = enabled; }
    void playSoundEffect(SoundEffect effect) override { log_.effects.push_back(effect); }
    bool isBackgroundMusicEnabled() const override { return log_.music; }
    void setBackgroundMusicEnabled(bool enabled) override { log_.music = enabled; }

private:
    AudioLog& log_;
};

struct AnalyticsLog {
    std::vector<std::string> screens;
    std::vector<std::string> events;  // "category/action/label/value"
};

class FakeAnalytics : public AnalyticsInterface {
public:
    explicit FakeAnalytics(AnalyticsLog& log) : log_(log) {}
    // The method is const but can still append: constness covers the reference, not the log it
    // refers to.
    void trackScreen(const std::string& name) const override { log_.screens.push_back(name); }
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value) const override {
        // The value loses its fraction in the cast, so 2.7 is logged as "2"; tests should compare
        // against whole numbers.
        log_.events.push_back(category + "/" + action + "/" + label + "/" +
                              std::to_string(static_cast<int>(value)));
    }
    // This call and the two below leave no trace in the log, so a test cannot tell from it whether
    // they were made.
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float,
                        bool) const override {}
    void trackGameStart(const std::string&, const std::string&) const override {}
    void trackGameEnd(const std::string&, const std::string&, int) const override {}

private:
    AnalyticsLog& log_;
};

// Advertisements that wait for the test to finish them.
struct AdsLog {
    // The answers to hasRewardedVideo and hasInterstitialAd. Both start as false, so a test that
    // needs an advertisement sets its flag before the dialog asks.
    bool video = false;
    bool interstitial = false;
    // Holds the callback of the latest request until the test calls it with the result it wants to
    // try. It is empty before the first request, and calling an empty std::function throws.
    std::function<void(bool)> videoDone;
    std::function<void()> interstitialDone;
    int nativeHidden = 0;
};

// Showing finishes nothing by itself: the callback is put in the log, and the dialog goes on
// waiting. The flags are not consulted, so a request is recorded even when none is said to be
// available.
class FakeAds : public AdsInterface {
public:
    explicit FakeAds(AdsLog& log) : log_(log) {}
    void showBannerAd() override {}
    void hideBannerAd() override {}
    void showNativeExpressAd(float, float, float, float) override {}
    void hideNativeExpressAd() override { ++log_.nativeHidden; }
    void showInterstitialAd(const std::function<void()>& done) override {
        log_.interstitialDone = done;
    }
    bool hasInterstitialAd() const override { return log_.interstitial; }
    void showRewardedVideo(const std::function<void(bool)>& done) override {
        log_.videoDone = done;
    }
    bool hasRewardedVideo() const override { return log_.video; }
    stage::Size getBannerAdSize() override { return {}; }

private:
    AdsLog& log_;
};

// Googletest makes a new fixture object for each test, so the logs start empty, whereas the
// singletons used here live on and have to be reset by hand.
class DialogFixture : public StoreFixture {
protected:
    void SetUp() override {
        // The store comes first because the language is written to it a few steps further down.
        restart();
        // The dictionary and the scene files are found through this path, so it has to be set
        // before they are loaded.
        files_.addSearchPath(THIRTEEN_SOURCE_RESOURCES);
        LanguageSwitcher::getInstance().loadDictionary();
        // Fixes the language so that expected texts do not depend on a default; a test that wants
        // English sets it before opening its dialog.
        gx::set<Data<DataKey::InterfaceLanguage>>(Language::Vietnamese);
        stage::Director::getInstance().reset();
        addFrames();
        // Scene files name the classes of their nodes, and these loaders create them, so they are
        // registered before a dialog can be opened.
        auto& library = stage::NodeLoaderLibrary::getInstance();
        gx::registerLoaders(library);
        registerWidgetLoaders(library);
        registerDialogLoaders(library);
        registerSettingsLoaders(library);
        registerHomeDialogLoaders(library);
        ServiceLocator::registerAudio(std::make_unique<FakeAudio>(audio_));
        // Analytics that are already registered are removed first, so that reports go to the fake.
        ServiceLocator::deregisterAnalytics();
        ServiceLocator::registerAnalytics(std::make_unique<FakeAnalytics>(analytics_));
        ServiceLocator::registerAds(std::make_unique<FakeAds>(ads_));
        scene_ = stage::Scene::create();
        stage::Director::getInstance().runWithScene(scene_.get());
        // Lets the scene become the running one before the test body shows a dialog on it.
        step(2);
    }
    void TearDown() override {
        // The children go while the director and the services still exist, so that code run by
        // their removal can still reach them.
        scene_->removeAllChildren();
        step(2);
        stage::Director::getInstance().reset();
        ServiceLocator::deregisterAds();
        ServiceLocator::deregisterAnalytics();
        ServiceLocator::deregisterAudio();
        // The file utilities are shared by the whole process, so the added path is dropped again.
        files_.setSearchPaths({});
    }

    // Time advances by a fixed 1/60 second a frame whatever the real clock says; step(3) is 0.05
    // seconds of game time.
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            stage::Director::getInstance().stepFrame(1.0f / 60);
    }
    // Shows the dialog and lets its transitions end.
    template <class T>
    T* show(T* dialog, unsigned level = gx::dialog::Dialog::TopLevel) {
        // EXPECT is used because ASSERT needs a function that returns void. A null dialog is
        // reported and handed back, so callers assert on the result before using it.
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            dialog->show(level);
            step(3);
        }
        return dialog;
    }
    // The dialogs on the running scene's stack, bottom first.
    static std::vector<gx::dialog::Dialog*> stack() {
        std::vector<gx::dialog::Dialog*> dialogs;
        auto& manager = gx::dialog::DialogManager::getInstance();
        // Levels count from 1, and a top level of 0 means an empty stack, for which the loop does
        // not run.
        for (unsigned level = 1; level <= manager.getTopDialogLevel(); ++level)
            dialogs.push_back(manager.getDialog(level));
        return dialogs;
    }
    template <class T>
    static T* top() {
        // A top dialog of another type also gives null, even when a T lies below it, so null does
        // not mean that the stack is empty.
        return dynamic_cast<T*>(gx::dialog::DialogManager::getInstance().getTopDialog());
    }
    // Looks the key up in the current language, so expected texts follow a switch made during the
    // test.
    std::string text(const std::string& key) const {
        return LanguageSwitcher::getInstance().getText(
            LanguageSwitcher::getInstance().getCurrentLanguage(), key);
    }
    long long money() const { return gx::get<Data<DataKey::Money>>(0u); }
    void setMoney(long long value) { gx::set<Data<DataKey::Money>>(value, 0u); }

    stage::FileUtils& files_ = stage::FileUtils::getInstance();
    // Keeps the scene alive until the fixture goes, even after the director has been reset.
    stage::RefPtr<stage::Scene> scene_;
    AudioLog audio_;
    AnalyticsLog analytics_;
    AdsLog ads_;

private:
    // Walks objects and arrays to any depth and gathers the strings stored under "frame".
    // {"frame": "a.png", "children": [{"frame": "b.png"}]} gives both names. A "frame" that is not
    // a string is not taken as a name but is still searched, and the set drops duplicates.
    static void collectFrames(const nlohmann::json& value, std::set<std::string>& frames) {
        if (value.is_object()) {
            if (value.contains("frame") && value["frame"].is_string())
                frames.insert(value["frame"].get<std::string>());
            for (const auto& item : value)
                collectFrames(item, frames);
        } else if (value.is_array()) {
            for (const auto& item : value)
                collectFrames(item, frames);
        }
    }
    static void addFrames() {
        // These names and the two numbered series below are added whether or not a scene file
        // mentions them, since dialogs also choose frames at run time.
        std::set<std::string> frames = {
            "big-icon-K-1.png",  "classic-icon-K-1.png", "btn-sound-on.png",
            "btn-sound-off.png", "btn-music-on.png",     "btn-music-off.png",
            "light.png",         "flag-en.png",          "flag-vi.png"};
        for (int i = 0; i < 10; ++i)
            frames.insert("vip" + std::to_string(i) + ".png");
        for (int i = 0; i < 4; ++i)
            frames.insert("card-back-" + std::to_string(i) + ".png");
        const std::filesystem::path scenes =
            std::filesystem::path(THIRTEEN_SOURCE_RESOURCES) / "scenes";
        // Throws when the folder does not exist, so a wrong resource path fails the set-up.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            // With exceptions switched off, a malformed file gives a discarded value. It is
            // neither object nor array, so it adds no names and does not end the scan.
            collectFrames(nlohmann::json::parse(in, nullptr, false), frames);
        }
        // One small blank texture serves every stand-in frame: nothing is drawn.
        static const stage::RefPtr<stage::Texture2D> blank = stage::Texture2D::createEmpty(4, 4);
        auto& cache = stage::SpriteFrameCache::getInstance();
        for (const std::string& name : frames) {
            // The cache is a singleton, so a frame that is already there is kept. New ones report
            // 48 by 48 although the texture is 4 by 4, which gives sprites a size for layout.
            if (cache.getSpriteFrameByName(name) == nullptr)
                cache.addSpriteFrame(stage::SpriteFrame::create(blank.get(), {{0, 0}, {48, 48}},
                                                                false, {0, 0}, {48, 48}),
                                     name);
        }
    }
};

}  // namespace lanterra::testing
