#pragma once
// No advertising: nothing is shown and every request is answered at once,
// so the flows that wait for an ad go on (a video never pays out).
#include "app/services/AdsInterface.h"

namespace lanterra {

class NullAds : public AdsInterface {
public:
    void showBannerAd() override {}
    void hideBannerAd() override {}
    void showNativeExpressAd(float, float, float, float) override {}
    void hideNativeExpressAd() override {}
    void showInterstitialAd(const std::function<void()>& done) override;
    bool hasInterstitialAd() const override { return false; }
    void showRewardedVideo(const std::function<void(bool)>& done) override;
    bool hasRewardedVideo() const override { return false; }
    stage::Size getBannerAdSize() override { return {}; }
};

}  // namespace lanterra
