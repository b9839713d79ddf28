/*
 * Nothing here reaches a service: the sound, banner and analytics calls have empty bodies, while
 * the two ad calls run their callback before they return, so a caller must be ready for it by
 * then.
 */
#include "app/interfaces/game-scene/TableServices.h"

namespace lanterra::table {

void playSound(Sound) {}

void playRandomSound(const std::vector<Sound>&) {}

void showInterstitialAd(const std::function<void()>& done) {
    if (done)
        done();
}

bool hasRewardedVideo() {
    return false;
}

void showRewardedVideo(const std::function<void(bool)>& done) {
    if (done)
        done(false);
}

void hideBannerAd() {}

void sendScreenView(const std::string&) {}

void sendAnalyticsEvent(const std::string&, const std::string&, const std::string&, long) {}

}  // namespace lanterra::table
