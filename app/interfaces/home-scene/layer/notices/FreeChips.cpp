/*
 * Runs the advertisement offer and pays for it: the chips go into the stored money only when the
 * advertisement reports that it was watched, and a message then names the amount.
 */
#include "app/interfaces/home-scene/layer/notices/FreeChips.h"

#include <string>

#include "app/common/dialogs/RewardedAd.h"
#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/interfaces/home-scene/HomeNavigation.h"
#include "gx/data/Data.h"

namespace lanterra {
void FreeChips::offer(const std::function<void(bool)>& waiting) {
    RewardedAd::offer(waiting, [](bool watched) {
        if (watched)
            grant();
    });
}

void FreeChips::grant() {
    gx::getAndSet<Data<DataKey::Money>>([](long long& money) { money = addChips(money, Amount); },
                                        0u);
    HomeNavigation::inform("received_money_with_amount", {formatThousandMoney(Amount)},
                           {{"info_dialog_ok", nullptr}});
}

}  // namespace lanterra
