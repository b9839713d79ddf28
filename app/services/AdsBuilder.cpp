/*
 * Gathers ad unit ids through chained setters, each returning the builder itself, and turns them
 * into a service in build(). The ids matter for type 1 alone; the other types ignore them.
 */
#include "app/services/AdsBuilder.h"

#include "app/services/GoogleAds.h"
#include "app/services/NullAds.h"

namespace lanterra {

AdsBuilder& AdsBuilder::setBannerAdId(const std::string& id) {
    bannerAdId_ = id;
    return *this;
}

AdsBuilder& AdsBuilder::setNativeExpressAdId(const std::string& id) {
    nativeExpressAdId_ = id;
    return *this;
}

AdsBuilder& AdsBuilder::setNativeAdvancedAdId(const std::string& id) {
    nativeAdvancedAdId_ = id;
    return *this;
}

AdsBuilder& AdsBuilder::setInterstitialAdId(const std::string& id) {
    // Call order is order of use: setting a, then b makes GoogleAds load a first, then b, then a
    // again.
    interstitialAdIds_.push_back(id);
    return *this;
}

AdsBuilder& AdsBuilder::setRewardedVideoId(const std::string& id) {
    rewardedVideoIds_.push_back(id);
    return *this;
}

std::unique_ptr<AdsInterface> AdsBuilder::build() const {
    switch (type_) {
        case 0:
        case 2:
            return std::make_unique<NullAds>();
        case 1:
            // build() is const and passes copies, so the builder keeps its ids and can build
            // again.
            return std::make_unique<GoogleAds>(bannerAdId_, nativeExpressAdId_, nativeAdvancedAdId_,
                                               interstitialAdIds_, rewardedVideoIds_);
        default:
            return nullptr;
    }
}

}  // namespace lanterra
