/*
 * Builds a dialog as large as the window, with the turning sprite at its centre.
 */
#include "app/common/dialogs/WaitingDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/WaitingSprite.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"

namespace lanterra {

WaitingDialog* WaitingDialog::create() {
    auto* dialog = stage::makeAutoreleased<WaitingDialog>();
    dialog->init();
    return dialog;
}

bool WaitingDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    setContentSize(stage::Director::getInstance().getWinSize());
    sprite_ = WaitingSprite::openNode();
    // Without a usable sprite scene the dialog still opens, showing just the backdrop. Once added,
    // the sprite is owned by the dialog as its child, so sprite_ stays a bare pointer.
    if (sprite_ != nullptr) {
        sprite_->setPositionNormalized({0.5f, 0.5f});
        addChild(sprite_);
    }
    return true;
}

}  // namespace lanterra
