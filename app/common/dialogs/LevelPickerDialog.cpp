/*
 * Provides the shared part of dialogs that offer numbered levels. While the scene is read, names
 * such as "level3Button" are turned into array slots and press handlers that remember their level.
 * A press then plays the click and calls the subclass's select(), which can use markSelection to
 * move the mark.
 */
#include "app/common/dialogs/LevelPickerDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/widgets/SceneBinding.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {

bool LevelPickerDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

bool LevelPickerDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                                  stage::Node* node) {
    // "level3Button" fills slot 3. "level12Button" is out of range, gives no index and falls
    // through to the named members below.
    if (auto index = dialogs::indexInName(name, "level", "Button", LevelSlots))
        return binding::assignMember(name, node,
                                     {binding::MemberSlot(name, levelButtons_[*index])});
    if (auto index = dialogs::indexInName(name, "level", "Label", LevelSlots))
        return binding::assignMember(name, node, {binding::MemberSlot(name, levelLabels_[*index])});
    // The subclass is asked last, when none of the shared members took the name.
    return binding::assignMember(
               name, node, {LANTERRA_MEMBER(selectedLevelSprite_), LANTERRA_MEMBER(playButton_)}) ||
           assignOwnMember(name, node);
}

bool LevelPickerDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    if (auto index = dialogs::indexInName(selector, "onLevel", "ButtonPressed", LevelSlots)) {
        // The level is captured by value, so each button keeps its own number after this call has
        // returned.
        dialogs::resolveClick([this, level = *index] { onLevelButtonPressed(level); });
        return true;
    }
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(LevelPickerDialog::onPlayButtonPressed),
                                     LANTERRA_HANDLER(LevelPickerDialog::onBackButtonPressed)});
}

void LevelPickerDialog::onLevelButtonPressed(unsigned index) {
    dialogs::playClickSound();
    select(index);
}

void LevelPickerDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

stage::Button* LevelPickerDialog::getLevelButton(unsigned index) const {
    return index < LevelSlots ? levelButtons_[index] : nullptr;
}

stage::Text* LevelPickerDialog::getLevelLabel(unsigned index) const {
    return index < LevelSlots ? levelLabels_[index] : nullptr;
}

// An index of 12 or more yields a null button, and moveOnto then leaves the mark where it is.
void LevelPickerDialog::markSelection(unsigned index) {
    dialogs::moveOnto(selectedLevelSprite_, getLevelButton(index));
}

}  // namespace lanterra
