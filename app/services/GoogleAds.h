#pragma once
// Advertising through the ad-network plug-in. The ad unit ids of each kind
// are used in turn: every load takes the next one. Requests wait in queues
// until the plug-in reports how their ad ended; the plug-in reports on a
// thread of its own, and each result is handed to the main thread, where
// every callback runs:
//   63 interstitial closed: every waiting interstitial completes, and the
//      next one loads;
//   75 reward earned: every waiting video is told true;
//   74 video closed: every video still waiting is told false (one that was
//      rewarded has already been answered), and the next one loads.
// A request made while an ad of its kind is on screen waits for that ad and
// gets the same answer.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/services/AdsInterface.h"

namespace veltro::plugin::ads {
class ProtocolAds;
}

namespace lanterra {

class GoogleAds : public AdsInterface {
public:
    static constexpr float BannerHeightDp = 50.0f;

    GoogleAds(std::string bannerAdId, std::string nativeExpressAdId, std::string nativeAdvancedAdId,
              std::deque<std::string> interstitialAdIds, std::deque<std::string> rewardedVideoIds);
    ~GoogleAds() override;
    GoogleAds(const GoogleAds&) = delete;
    GoogleAds& operator=(const GoogleAds&) = delete;

    void showBannerAd() override;
    void hideBannerAd() override;
    void showNativeExpressAd(float width, float height, float x, float y) override;
    void hideNativeExpressAd() override;
    void showInterstitialAd(const std::function<void()>& done) override;
    bool hasInterstitialAd() const override;
    void showRewardedVideo(const std::function<void(bool)>& done) override;
    bool hasRewardedVideo() const override;
    stage::Size getBannerAdSize() override;

    // Handles one result of the plug-in; main thread only.
    void onResult(int code);

private:
    void loadInterstitialAd();
    void loadRewardedVideo();
    void answerRewarded(bool rewarded);

    std::string bannerAdId_;
    std::string nativeExpressAdId_;
    std::string nativeAdvancedAdId_;
    std::deque<std::string> interstitialAdIds_;
    std::deque<std::string> rewardedVideoIds_;
    std::deque<std::function<void()>> pendingInterstitials_;
    std::deque<std::function<void(bool)>> pendingRewardedVideos_;
    veltro::plugin::ads::ProtocolAds* plugin_;
    // Results already on their way to the main thread find the service gone
    // through this, instead of reaching a destroyed object.
    std::shared_ptr<GoogleAds*> self_;
};

}  // namespace lanterra
