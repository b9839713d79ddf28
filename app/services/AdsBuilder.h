#pragma once
// Builds the advertising service: type 1 is the ad-network plug-in
// (GoogleAds) with the ids given; 0 and 2 are no advertising (NullAds);
// any other type gives none. The interstitial and rewarded-video setters
// add one more id to the ids used in turn.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "app/services/AdsInterface.h"

namespace lanterra {

class AdsBuilder {
public:
    explicit AdsBuilder(std::int32_t type) : type_(type) {}

    AdsBuilder& setBannerAdId(const std::string& id);
    AdsBuilder& setNativeExpressAdId(const std::string& id);
    AdsBuilder& setNativeAdvancedAdId(const std::string& id);
    AdsBuilder& setInterstitialAdId(const std::string& id);
    AdsBuilder& setRewardedVideoId(const std::string& id);
    std::unique_ptr<AdsInterface> build() const;

private:
    std::int32_t type_;
    std::string bannerAdId_;
    std::string nativeExpressAdId_;
    std::string nativeAdvancedAdId_;
    std::deque<std::string> interstitialAdIds_;
    std::deque<std::string> rewardedVideoIds_;
};

}  // namespace lanterra
