/*
 * Answers ad requests by running the callback before returning; an empty callback is skipped.
 */
#include "app/services/NullAds.h"

namespace lanterra {

void NullAds::showInterstitialAd(const std::function<void()>& done) {
    if (done) {
        done();
    }
}

void NullAds::showRewardedVideo(const std::function<void(bool)>& done) {
    if (done) {
        done(false);
    }
}

}  // namespace lanterra
