/*
 * Starts at most one advertisement per call and reports through callbacks that may run after offer
 * has returned. Both callbacks hide the waiting indicator before they call done, so done can open
 * a screen without the indicator over it.
 */
#include "app/common/dialogs/RewardedAd.h"

#include "app/common/dialogs/InfoDialog.h"
#include "app/services/ServiceLocator.h"

namespace lanterra {

void RewardedAd::offer(const std::function<void(bool)>& waiting,
                       const std::function<void(bool)>& done) {
    AdsInterface* ads = ServiceLocator::getAds();
    // Holds its own copy of waiting, since the caller's reference may be gone by then.
    const auto setWaiting = [waiting](bool shown) {
        if (waiting)
            waiting(shown);
    };
    if (ads->hasRewardedVideo()) {
        setWaiting(true);
        ads->showRewardedVideo([setWaiting, done](bool watched) {
            setWaiting(false);
            done(watched);
        });
    } else if (ads->hasInterstitialAd()) {
        setWaiting(true);
        ads->showInterstitialAd([setWaiting, done] {
            setWaiting(false);
            done(true);
        });
    } else if (auto* dialog = InfoDialog::openNode()) {
        dialog->setContent("info_dialog_no_ads")->addButton("info_dialog_ok", nullptr);
        dialog->show(gx::dialog::Dialog::TopLevel);
    }
}

}  // namespace lanterra
