/*
 * Opens dialogs and screens on behalf of the home screen, so that its code needs none of their
 * headers. Most calls create a dialog and pass it to one of two helpers: showOnTop() just shows
 * it, and showWithoutBanner() also puts the banner away first. A dialog that could not be created
 * is quietly skipped.
 */
#include "app/interfaces/home-scene/HomeNavigation.h"

#include "app/common/dialogs/AppRateManager.h"
#include "app/common/dialogs/ChooseScoreDialog.h"
#include "app/common/dialogs/GameUtils.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/common/dialogs/WaitingDialog.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/GameScene.h"
#include "app/interfaces/home-scene/HowToPlayDialog.h"
#include "app/interfaces/home-scene/layer/BettingDialog.h"
#include "app/interfaces/home-scene/layer/ExitDialog.h"
#include "app/interfaces/home-scene/layer/MoneyDialog.h"
#include "app/interfaces/home-scene/layer/StatisticsDialog.h"
#include "app/interfaces/settings-scene/SettingsDialog.h"
#include "app/services/AdsInterface.h"
#include "app/services/ServiceLocator.h"
#include "gx/data/Data.h"
#include "gx/dialog/Dialog.h"

namespace lanterra {
namespace {

constexpr long long SmallestStake = 1000;

void showOnTop(gx::dialog::Dialog* dialog) {
    if (dialog != nullptr)
        dialog->show(gx::dialog::Dialog::TopLevel);
}

// The banner would cover the dialog's lower buttons.
void showWithoutBanner(gx::dialog::Dialog* dialog, bool showBannerWhenClosed = true) {
    // Leaving before the banner is hidden matters: without a dialog there would be no closing
    // callback to bring it back.
    if (dialog == nullptr)
        return;
    ServiceLocator::getAds()->hideBannerAd();
    // When the caller passes false, the banner stays hidden after the dialog closes.
    if (showBannerWhenClosed)
        dialog->addDialogDidHideCallback(
            [](gx::dialog::Dialog*) { ServiceLocator::getAds()->showBannerAd(); }, 0);
    showOnTop(dialog);
}

}  // namespace

void HomeNavigation::openSettings(bool showBannerWhenClosed) {
    showWithoutBanner(SettingsDialog::openNode(), showBannerWhenClosed);
}

void HomeNavigation::openStatistics() {
    showOnTop(StatisticsDialog::openNode());
}

void HomeNavigation::openHowToPlay(bool showBannerWhenClosed) {
    showWithoutBanner(HowToPlayDialog::openNode(), showBannerWhenClosed);
}

void HomeNavigation::openExitQuestion() {
    showOnTop(ExitDialog::openNode());
}

void HomeNavigation::openChooseScore() {
    showWithoutBanner(ChooseScoreDialog::openNode());
}

void HomeNavigation::openStakes() {
    // The smallest stake itself is enough: 999 chips lead to the money dialog, 1000 to the stakes.
    if (gx::get<Data<DataKey::Money>>(0u) < SmallestStake)
        showWithoutBanner(MoneyDialog::openNode());
    else
        showWithoutBanner(BettingDialog::openNode());
}

void HomeNavigation::openTable(engine::tarn::PointMode mode, bool resume) {
    // The table asks the opposite question, whether to start anew, hence the negation.
    GameScene::openScene(/*startNew=*/!resume, mode);
}

void HomeNavigation::inform(
    const std::string& key, const std::vector<std::string>& arguments,
    const std::vector<std::pair<std::string, std::function<void()>>>& buttons) {
    InfoDialog* dialog = InfoDialog::openNode();
    if (dialog == nullptr)
        return;
    // Text and buttons are filled in before the dialog is shown.
    dialog->setContent(key, arguments);
    for (const auto& [caption, action] : buttons)
        dialog->addButton(caption, action);
    showOnTop(dialog);
}

stage::RefPtr<gx::dialog::Dialog> HomeNavigation::createWaitingDialog() {
    // The reference keeps the dialog alive while it is not on screen.
    return stage::RefPtr<gx::dialog::Dialog>(WaitingDialog::create());
}

void HomeNavigation::tryShowRatingPrompt() {
    AppRateManager::getInstance().tryShow();
}

int HomeNavigation::vipRank(int stars) {
    // Only the first part of the pair, the rank, is passed on.
    return GameUtils::getVipInfo(stars).first;
}

}  // namespace lanterra
