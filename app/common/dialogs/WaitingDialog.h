#pragma once
// A window-sized dialog holding the waiting indicator over the dimmed
// screen. Its owners (the home screen, the money dialog) create it once,
// keep it retained, and show and hide it around an advertisement:
//   waiting_ = WaitingDialog::create();   // stage::RefPtr<WaitingDialog>
//   waiting_->show(gx::dialog::Dialog::TopLevel);
#include "gx/dialog/Dialog.h"

namespace lanterra {

class WaitingSprite;

class WaitingDialog : public gx::dialog::Dialog {
public:
    static WaitingDialog* create();

    bool init() override;
    // Only the end of the advertisement takes it away.
    void onClickedOutside() override {}
    WaitingSprite* getWaitingSprite() const { return sprite_; }

private:
    WaitingSprite* sprite_ = nullptr;
};

}  // namespace lanterra
