/*
 * Decides when the player is asked for a rating and stores the answer. initialize counts the start
 * once per run; tryShow then weighs the stored state, launch count and time against the clock and
 * opens the dialog, whose buttons come back through setRate. The counters live in the data store,
 * so they carry over from one run to the next.
 */
#include "app/common/dialogs/AppRateManager.h"

#include "app/common/dialogs/AppRateDialog.h"
#include "app/components/DataKey.h"
#include "app/components/GameClock.h"
#include "app/services/PlatformAgent.h"
#include "gx/data/Data.h"
#include "platform/core/base/Log.h"

namespace lanterra {
namespace {

long long now() {
    return GameClock::getInstance().now();
}

}  // namespace

AppRateManager& AppRateManager::getInstance() {
    static AppRateManager manager;
    return manager;
}

AppRateManager::AppRateManager() : storeUrl_(THIRTEEN_STORE_URL) {}

void AppRateManager::initialize() {
    if (initialized_) {
        // A second call would count the same start twice.
        STAGE_ASSERT_FAIL();
        return;
    }
    initialized_ = true;
    recordLaunch(PlatformAgent::getInstance().getVersionCode());
}

void AppRateManager::recordLaunch(const std::string& version) {
    unsigned launches = gx::get<Data<DataKey::RateLaunchCount>>();
    if (gx::get<Data<DataKey::RateVersion>>() != version) {
        gx::set<Data<DataKey::RateState>>(AppRate::NotAnswered);
        gx::set<Data<DataKey::RateTime>>(now());
        // The first start of a version thus ends up as launch 1, and an earlier Rated or Declined
        // no longer counts.
        launches = 0;
    }
    gx::set<Data<DataKey::RateLaunchCount>>(launches + 1);
    gx::set<Data<DataKey::RateVersion>>(version);
}

bool AppRateManager::canShow(AppRate state, unsigned launchCount, long long elapsedSeconds) {
    if (launchCount < MinimumLaunches)
        return false;
    switch (state) {
        case AppRate::NotAnswered:
            return elapsedSeconds >= FirstDelaySeconds;
        case AppRate::RemindLater:
            // The time runs from the moment RemindLater was stored: chosen at second 1000, the
            // question is due from second 173800.
            return elapsedSeconds >= RemindDelaySeconds;
        default:
            // Rated and Declined end the matter until a new version resets the state.
            return false;
    }
}

// Without a store page to send the player to there is nothing to ask for.
bool AppRateManager::canShow() const {
    STAGE_ASSERT(initialized_);
    return !storeUrl_.empty() && isDue();
}

bool AppRateManager::isDue() {
    return canShow(gx::get<Data<DataKey::RateState>>(), gx::get<Data<DataKey::RateLaunchCount>>(),
                   now() - gx::get<Data<DataKey::RateTime>>());
}

void AppRateManager::tryShow() const {
    if (!canShow())
        return;
    if (auto* dialog = AppRateDialog::openNode())
        dialog->show(gx::dialog::Dialog::TopLevel);
}

void AppRateManager::setRate(AppRate rate) const {
    gx::set<Data<DataKey::RateState>>(rate);
    if (rate == AppRate::Rated)
        openUrl();
    else if (rate == AppRate::RemindLater)
        gx::set<Data<DataKey::RateTime>>(now());
}

void AppRateManager::openUrl() const {
    if (!storeUrl_.empty())
        PlatformAgent::getInstance().openUrl(storeUrl_);
}

}  // namespace lanterra
