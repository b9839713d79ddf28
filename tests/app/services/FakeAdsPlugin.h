#pragma once
// An ad-network plug-in that only notes what it is asked, in order, and
// reports whatever result a test makes it report, from a thread of its own
// like a platform SDK. It stands in for the desktop plug-in while a fixture
// lives.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/plugin/PluginManager.h"
#include "platform/plugin/ads/AdmobProtocolAds.h"
#include "platform/plugin/ads/ProtocolAds.h"

namespace lanterra::testing {

class FakeAdsPlugin : public veltro::plugin::ads::ProtocolAds {
public:
    void initialize(const std::string& id) override { note("initialize " + id); }
    void setResultListener(ResultListener listener) override { listener_ = std::move(listener); }
    void loadInterstitialAd(const std::string& id) override { note("load interstitial " + id); }
    bool hasInterstitialAd() const override { return interstitialReady; }
    void showInterstitialAd() override { note("show interstitial"); }
    void loadRewardedAd(const std::string& id) override { note("load video " + id); }
    bool hasRewardedAd() const override { return videoReady; }
    void showRewardedAd() override { note("show video"); }
    void createBannerAd(const std::string& id, int width, int height) override {
        note("banner " + id + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void createNativeExpressAd(const std::string& id, int width, int height) override {
        note("native " + id + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void hideNativeExpressAd() override { note("hide native"); }
    void moveAd(const std::string& id, int position) override {
        note("move " + id + " to " + std::to_string(position));
    }
    void moveAd(const std::string& id, int x, int y) override {
        note("move " + id + " to " + std::to_string(x) + "," + std::to_string(y));
    }
    void showAd(const std::string& id) override { note("show " + id); }
    void hideAd(const std::string& id) override { note("hide " + id); }
    int getSizeInPixels(int code) const override { return code == -1 ? 960 : 100; }

    // Reports `code` from another thread and waits until it has been handed over.
    void report(int code) {
        std::thread platform([this, code]() { listener_(code, "from the platform"); });
        platform.join();
    }
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    bool interstitialReady = true;
    bool videoReady = true;
    std::vector<std::string> calls;

private:
    void note(std::string call) { calls.push_back(std::move(call)); }

    ResultListener listener_;
};

// Puts a fake in place of the desktop plug-in for the fixture's lifetime.
class FakeAdsPluginScope {
public:
    FakeAdsPluginScope() {
        using veltro::plugin::PluginManager;
        PluginManager::getInstance().setAdsFactory(PluginManager::AdmobAdsType, [this]() {
            auto made = std::make_unique<FakeAdsPlugin>();
            plugin_ = made.get();
            return made;
        });
    }
    ~FakeAdsPluginScope() {
        using veltro::plugin::PluginManager;
        PluginManager::getInstance().setAdsFactory(PluginManager::AdmobAdsType, []() {
            return std::make_unique<veltro::plugin::ads::AdmobProtocolAds>();
        });
    }
    // The plug-in most recently made.
    FakeAdsPlugin* get() const { return plugin_; }

private:
    FakeAdsPlugin* plugin_ = nullptr;
};

}  // namespace lanterra::testing
