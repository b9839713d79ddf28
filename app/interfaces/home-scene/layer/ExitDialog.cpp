/*
 * Asks whether to quit and acts on the answer. openNode builds the dialog from its scene file, and
 * the scene's fields and button handlers are bound by name through the two binding methods. Yes
 * ends the application through PlatformAgent, while no hides the dialog.
 */
#include "app/interfaces/home-scene/layer/ExitDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/services/PlatformAgent.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"

namespace lanterra {

ExitDialog* ExitDialog::create() {
    auto* dialog = stage::makeAutoreleased<ExitDialog>();
    dialog->init();
    return dialog;
}

ExitDialog* ExitDialog::openNode() {
    auto* dialog = dynamic_cast<ExitDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    // The cast gives null both for a scene that did not open and for a root of another type, so
    // the check covers the two cases.
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool ExitDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void ExitDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Exit dialog");
}

void ExitDialog::onExit() {
    // The native advertisement is hidden on every exit from the screen, whichever way the dialog
    // was closed.
    ServiceLocator::getAds()->hideNativeExpressAd();
    Dialog::onExit();
}

bool ExitDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                           stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(backgroundSprite_), LANTERRA_MEMBER(adsSpace_),
                                  LANTERRA_MEMBER(reservedForAds_)});
}

bool ExitDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    // Handlers are found by name, so renaming one here means renaming it in the scene file too.
    return binding::resolveSelector(selector, {LANTERRA_HANDLER(ExitDialog::onYesButtonPressed),
                                               LANTERRA_HANDLER(ExitDialog::onNoButtonPressed)});
}

void ExitDialog::onYesButtonPressed() {
    dialogs::playClickSound();
    PlatformAgent::getInstance().exitApplication();
}

void ExitDialog::onNoButtonPressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
