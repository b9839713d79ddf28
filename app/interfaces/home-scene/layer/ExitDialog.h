#pragma once
// The question before the game closes: yes quits, no (or the back key)
// stays.
//
// Opened by the home screen on the back key:
//   if (auto* dialog = ExitDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <string>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Sprite;
}

namespace lanterra {

class ExitDialog : public gx::dialog::Dialog,
                   public gx::BackButtonListener<ExitDialog>,
                   public stage::MemberVariableAssigner,
                   public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "common/ExitDialog.json";

    static ExitDialog* create();
    // Null when the scene file is unusable.
    static ExitDialog* openNode();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void onYesButtonPressed();
    void onNoButtonPressed();
    void onBackButtonPressed() override { onNoButtonPressed(); }

private:
    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Node* adsSpace_ = nullptr;
    stage::Node* reservedForAds_ = nullptr;
};

}  // namespace lanterra
