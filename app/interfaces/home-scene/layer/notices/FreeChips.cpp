#include "app/interfaces/home-scene/layer/notices/FreeChips.h"

#include <string>

#include "app/components/DataKey.h"
#include "app/interfaces/home-scene/HomeNavigation.h"
#include "app/services/AdsInterface.h"
#include "app/services/ServiceLocator.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

void inform(const std::string& key, const std::vector<std::string>& arguments = {}) {
    HomeNavigation::inform(key, arguments, {{"info_dialog_ok", nullptr}});
}

}  // namespace

void FreeChips::offer(const std::function<void(bool)>& waiting) {
    AdsInterface* ads = ServiceLocator::getAds();
    const auto setWaiting = [waiting](bool shown) {
        if (waiting)
            waiting(shown);
    };
    if (ads->hasRewardedVideo()) {
        setWaiting(true);
        ads->showRewardedVideo([setWaiting](bool watched) {
            setWaiting(false);
            if (watched)
                grant();
        });
    } else if (!ads->hasInterstitialAd()) {
        inform("info_dialog_no_ads");
    } else {
        setWaiting(true);
        ads->showInterstitialAd([setWaiting] {
            setWaiting(false);
            grant();
        });
    }
}

void FreeChips::grant() {
    gx::getAndSet<Data<DataKey::Money>>([](long long& money) { money += Amount; }, 0u);
    inform("received_money_with_amount", {std::to_string(Amount)});
}

}  // namespace lanterra
