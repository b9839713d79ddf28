/*
 * A notice built from a scene file, which fills its labels and connects its two buttons by name.
 * The caller sets text, link and the forced flag after opening it; both buttons and a tap outside
 * end in one shared exit.
 */
#include "app/interfaces/home-scene/layer/notices/NotifyDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/services/PlatformAgent.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {

NotifyDialog* NotifyDialog::create() {
    auto* dialog = stage::makeAutoreleased<NotifyDialog>();
    dialog->init();
    return dialog;
}

NotifyDialog* NotifyDialog::openNode() {
    auto* dialog = dynamic_cast<NotifyDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    // The cast gives null when the scene's root is of another type. The dialog is registered as
    // its own listener here and not in create().
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool NotifyDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void NotifyDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Notify dialog");
}

bool NotifyDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                             stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(backgroundSprite_), LANTERRA_MEMBER(descriptionLabel_),
         LANTERRA_MEMBER(descriptionLabelMulti_)});
}

bool NotifyDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector, {LANTERRA_HANDLER(NotifyDialog::onTryButtonPressed),
                                               LANTERRA_HANDLER(NotifyDialog::onNoButtonPressed)});
}

void NotifyDialog::setDescrition(const std::string& text) {
    // The multilingual label carries the default text, so it is hidden first; otherwise both texts
    // would show at once. Without this call the default stays.
    if (descriptionLabelMulti_ != nullptr)
        descriptionLabelMulti_->setVisible(false);
    if (descriptionLabel_ != nullptr) {
        descriptionLabel_->setString(text);
        descriptionLabel_->setVisible(true);
    }
}

void NotifyDialog::onTryButtonPressed() {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    // The link is opened before leaving, because leaving may end the program. With an empty link
    // the button only leaves.
    if (!url_.empty())
        PlatformAgent::getInstance().openUrl(url_);
    leave();
}

void NotifyDialog::onNoButtonPressed() {
    leave();
}

void NotifyDialog::onClickedOutside() {
    // A tap counts only while the dialog is active.
    if (isActive())
        leave();
}

void NotifyDialog::leave() {
    // With a forced update the dialog is not hidden, so no path through here leads back into the
    // game.
    if (mustUpdate_)
        PlatformAgent::getInstance().exitApplication();
    else
        hide();
}

}  // namespace lanterra
