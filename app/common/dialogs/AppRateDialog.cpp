/*
 * Turns the player's choice in the rating dialog into a stored answer. openNode builds the dialog
 * from its scene file and registers it for the back key; the scene's buttons reach their handlers
 * through onResolveSelector. An answer goes to AppRateManager::setRate before hide, while the back
 * key hides the dialog without storing anything.
 */
#include "app/common/dialogs/AppRateDialog.h"

#include "app/common/dialogs/AppRateManager.h"
#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "platform/core/base/Create.h"

namespace lanterra {
namespace {

// Runs once the rating dialog has hidden; if the info dialog cannot be opened, the thanks are
// simply left out.
void thank(gx::dialog::Dialog*) {
    if (auto* dialog = InfoDialog::openNode()) {
        dialog->setContent("thanks_for_review")->addButton("info_dialog_ok", nullptr);
        dialog->show(gx::dialog::Dialog::TopLevel);
    }
}

}  // namespace

AppRateDialog* AppRateDialog::create() {
    auto* dialog = stage::makeAutoreleased<AppRateDialog>();
    dialog->init();
    return dialog;
}

AppRateDialog* AppRateDialog::openNode() {
    // The cast gives null both when nothing was loaded and when the scene's root is of another
    // type.
    auto* dialog = dynamic_cast<AppRateDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool AppRateDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void AppRateDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("App rate dialog");
}

bool AppRateDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(AppRateDialog::onRateButtonPressed),
                                     LANTERRA_HANDLER(AppRateDialog::onRemindButtonPressed),
                                     LANTERRA_HANDLER(AppRateDialog::onDeclineButtonPressed)});
}

void AppRateDialog::onRateButtonPressed() {
    dialogs::playClickSound();
    // A second press while it closes would thank twice.
    if (!isActive())
        return;
    AppRateManager::getInstance().setRate(AppRate::Rated);
    // Added before hide, so the thanks wait until this dialog is gone; setRate has by then already
    // asked for the store page, if there is one.
    addDialogDidHideCallback(thank, 0);
    hide();
}

void AppRateDialog::onRemindButtonPressed() {
    dialogs::playClickSound();
    AppRateManager::getInstance().setRate(AppRate::RemindLater);
    hide();
}

void AppRateDialog::onDeclineButtonPressed() {
    dialogs::playClickSound();
    AppRateManager::getInstance().setRate(AppRate::Declined);
    hide();
}

void AppRateDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
