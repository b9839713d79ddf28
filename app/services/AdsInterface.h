#pragma once
// The advertising service the screens talk to. Every request completes:
// an interstitial calls its completion once it is gone (or at once when
// there is none), a rewarded video tells whether the reward was earned.
#include <functional>

#include "platform/core/base/Size.h"

namespace lanterra {

class AdsInterface {
public:
    virtual ~AdsInterface() = default;
    virtual void showBannerAd() = 0;
    virtual void hideBannerAd() = 0;
    // All in points.
    virtual void showNativeExpressAd(float width, float height, float x, float y) = 0;
    virtual void hideNativeExpressAd() = 0;
    virtual void showInterstitialAd(const std::function<void()>& done) = 0;
    virtual bool hasInterstitialAd() const = 0;
    virtual void showRewardedVideo(const std::function<void(bool)>& done) = 0;
    virtual bool hasRewardedVideo() const = 0;
    // In points.
    virtual stage::Size getBannerAdSize() = 0;
};

}  // namespace lanterra
