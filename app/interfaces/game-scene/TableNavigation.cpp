/*
 * Screens and dialogs are opened through their own static openers, and a null from a dialog's
 * opener means that nothing is shown. Two helpers carry the common patterns: showInfo builds
 * questions and notices, and showThen ties a callback to a dialog's hiding.
 */
#include "app/interfaces/game-scene/TableNavigation.h"

#include "app/common/dialogs/AppRateManager.h"
#include "app/common/dialogs/ChooseScoreDialog.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/common/dialogs/VipLevelUpLayer.h"
#include "app/interfaces/home-scene/HomeScene.h"
#include "app/interfaces/home-scene/layer/BettingDialog.h"
#include "app/interfaces/home-scene/layer/MoneyDialog.h"
#include "app/interfaces/home-scene/layer/StatisticsDialog.h"
#include "app/interfaces/settings-scene/SettingsDialog.h"

namespace lanterra::navigation {

namespace {

constexpr unsigned TopLevel = gx::dialog::Dialog::TopLevel;

void showInfo(const std::string& contentKey, const std::function<void()>& yes, bool question) {
    InfoDialog* dialog = InfoDialog::openNode();
    if (dialog == nullptr)
        return;
    dialog->setContent(contentKey);
    if (question) {
        // yes is captured by copy, because the button is pressed after this call has returned and
        // its reference parameter is gone. hide comes before yes, so the question is already on
        // its way out when yes opens something else.
        dialog->addButton("info_dialog_yes", [dialog, yes] {
            dialog->hide();
            if (yes)
                yes();
        });
        dialog->addButton("info_dialog_no", nullptr);
    } else {
        dialog->addButton("info_dialog_ok", nullptr);
    }
    dialog->show(TopLevel);
}

// closed hangs on the dialog's hiding and takes no argument, so it learns nothing of what the user
// chose and has to read the outcome elsewhere. It may be empty, and it does not run when there is
// no dialog.
void showThen(gx::dialog::Dialog* dialog, const std::function<void()>& closed) {
    if (dialog == nullptr)
        return;
    if (closed)
        dialog->addDialogDidHideCallback([closed](gx::dialog::Dialog*) { closed(); }, 0);
    dialog->show(TopLevel);
}

}  // namespace

void openHomeScene() {
    HomeScene::openScene();
}

void openSettingsDialog() {
    if (auto* dialog = SettingsDialog::openNode())
        dialog->show(TopLevel);
}

void openBettingDialog() {
    if (auto* dialog = BettingDialog::openNode())
        dialog->show(TopLevel);
}

void openStatisticsDialog() {
    if (auto* dialog = StatisticsDialog::openNode())
        dialog->show(TopLevel);
}

void offerAppRating() {
    AppRateManager::getInstance().tryShow();
}

void askYesNo(const std::string& contentKey, const std::function<void()>& yes) {
    showInfo(contentKey, yes, true);
}

void showNotice(const std::string& contentKey) {
    showInfo(contentKey, nullptr, false);
}

void openVipLevelDialog(unsigned level, bool levelUp, bool maxRank,
                        const std::function<void()>& next) {
    VipLevelUpLayer* layer = VipLevelUpLayer::openNode();
    // With no layer to show, next runs at once, so the steps after the match are not held up.
    // Otherwise it waits until the layer has closed.
    if (layer == nullptr) {
        if (next)
            next();
        return;
    }
    layer->setIsLevelUp(levelUp);
    layer->setIsMaxRank(maxRank);
    if (next)
        layer->setOnClosed(next);
    layer->show(level);
}

void openGoalDialog(const std::function<void()>& closed) {
    showThen(ChooseScoreDialog::openNode(), closed);
}

void openMoneyDialog(const std::function<void()>& closed) {
    showThen(MoneyDialog::openNode(), closed);
}

}  // namespace lanterra::navigation
