/*
 * Runs the opener if the stored flag is up, then lowers the flag, so later calls do nothing until
 * it is raised again.
 */
#include "app/components/DailyRewardManager.h"

#include "app/components/DataKey.h"
#include "gx/data/Data.h"

namespace lanterra {

DailyRewardManager& DailyRewardManager::getInstance() {
    static DailyRewardManager instance;
    return instance;
}

bool DailyRewardManager::canShow() const {
    return gx::get<Data<DataKey::ShowDailyReward>>();
}

void DailyRewardManager::tryShow() {
    if (!canShow())
        return;
    if (opener_)
        opener_();
    gx::set<Data<DataKey::ShowDailyReward>>(false);
}

}  // namespace lanterra
