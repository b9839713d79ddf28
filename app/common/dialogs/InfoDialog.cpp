/*
 * Shows a message with one or two buttons whose captions and actions the caller supplies. Callers
 * open the dialog, set its text, add buttons and then show it, because the buttons are laid out
 * just before it appears. The button count ties the parts together: it picks the slot for the next
 * button, decides which buttons are visible and where, and limits which presses are answered.
 */
#include "app/common/dialogs/InfoDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/ui/Button.h"

namespace lanterra {

InfoDialog* InfoDialog::create() {
    auto* dialog = stage::makeAutoreleased<InfoDialog>();
    dialog->init();
    return dialog;
}

InfoDialog* InfoDialog::openNode() {
    auto* dialog = dynamic_cast<InfoDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool InfoDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    // Placement waits for the will-show step because the number of buttons is not known at init.
    // The backdrop step has the lowest priority value and comes before this one.
    addDialogWillShowCallback([this](Dialog*) { placeButtons(); }, 0);
    return true;
}

InfoDialog* InfoDialog::setContent(const std::string& key) {
    if (descriptionLabel_ != nullptr)
        descriptionLabel_->setKey(key);
    return this;
}

InfoDialog* InfoDialog::setContent(const std::string& key,
                                   const std::vector<std::string>& arguments) {
    if (descriptionLabel_ != nullptr)
        descriptionLabel_->setKey(key, arguments);
    return this;
}

InfoDialog* InfoDialog::addButton(const std::string& key, const std::function<void()>& callback) {
    if (count_ >= MaxButtons) {
        STAGE_ASSERT_FAIL();
        return this;
    }
    // The first button uses slot 0 on the left, the second slot 1 on the right; callbacks_ follows
    // the same numbering.
    MultilingualLabel* label = count_ == 0 ? leftLabel_ : rightLabel_;
    if (label != nullptr)
        label->setKey(key);
    // A supplied action is stored as it is, with no hide() added, so it must close the dialog
    // itself if that is wanted.
    callbacks_[count_] = callback ? callback : [this] { hide(); };
    ++count_;
    return this;
}

void InfoDialog::placeButtons() {
    const float middle = getContentSize().width / 2;
    const std::array<stage::Button*, MaxButtons> buttons = {leftButton_, rightButton_};
    for (unsigned i = 0; i < MaxButtons; ++i) {
        if (buttons[i] == nullptr)
            continue;
        buttons[i]->setVisible(i < count_);
        // In a dialog 300 wide, two buttons stand at x 105 and 195, while a single one stands in
        // the middle at 150.
        const float offset = count_ == MaxButtons ? (i == 0 ? -PairOffsetX : PairOffsetX) : 0;
        buttons[i]->setPosition({middle + offset, ButtonY});
    }
}

bool InfoDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                           stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(leftButton_), LANTERRA_MEMBER(rightButton_), LANTERRA_MEMBER(leftLabel_),
         LANTERRA_MEMBER(rightLabel_), LANTERRA_MEMBER(descriptionLabel_)});
}

bool InfoDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector, {LANTERRA_HANDLER(InfoDialog::onLeftButtonPressed),
                                               LANTERRA_HANDLER(InfoDialog::onRightButtonPressed)});
}

void InfoDialog::onButtonPressed(unsigned index) {
    dialogs::playClickSound();
    // A press on a slot that was not added makes the click sound and does nothing more.
    if (index < count_ && callbacks_[index])
        callbacks_[index]();
}

// Going back closes the dialog without running the action of either button.
void InfoDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
