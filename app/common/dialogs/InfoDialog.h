#pragma once
// A message with at most two buttons: a localised text (with arguments)
// and, per button, a localised caption and what pressing it does. A button
// added without an action closes the dialog.
//
// Opening it:
//   if (auto* dialog = InfoDialog::openNode()) {
//       dialog->setContent("info_dialog_no_ads")->addButton("info_dialog_ok", nullptr);
//       dialog->show(gx::dialog::Dialog::TopLevel);
//   }
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
}

namespace lanterra {

class MultilingualDelegate;
class MultilingualLabel;

class InfoDialog : public gx::dialog::Dialog,
                   public gx::BackButtonListener<InfoDialog>,
                   public stage::MemberVariableAssigner,
                   public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "common/InfoDialog.json";
    static constexpr unsigned MaxButtons = 2;
    // Button places, from the dialog's horizontal middle and its bottom.
    static constexpr float PairOffsetX = 45;
    static constexpr float ButtonY = 30;

    static InfoDialog* create();
    // Null when the scene file is unusable.
    static InfoDialog* openNode();

    InfoDialog* setContent(const std::string& key);
    InfoDialog* setContent(const std::string& key, const std::vector<std::string>& arguments);
    // A third button is refused (and reported).
    InfoDialog* addButton(const std::string& key, const std::function<void()>& callback);
    unsigned getButtonCount() const { return count_; }

    bool init() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void onLeftButtonPressed() { onButtonPressed(0); }
    void onRightButtonPressed() { onButtonPressed(1); }
    void onButtonPressed(unsigned index);
    void onBackButtonPressed() override;

private:
    void placeButtons();

    stage::Button* leftButton_ = nullptr;
    stage::Button* rightButton_ = nullptr;
    MultilingualLabel* leftLabel_ = nullptr;
    MultilingualLabel* rightLabel_ = nullptr;
    MultilingualDelegate* descriptionLabel_ = nullptr;
    unsigned count_ = 0;
    std::array<std::function<void()>, MaxButtons> callbacks_;
};

}  // namespace lanterra
