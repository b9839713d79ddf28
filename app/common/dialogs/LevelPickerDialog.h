#pragma once
// What the goal dialog and the stake dialog share: up to twelve level
// buttons ("level<i>Button") with their labels ("level<i>Label"), a
// selection mark moved under the chosen one, and a play button. A level
// button answers "onLevel<i>ButtonPressed"; play "onPlayButtonPressed".
#include <array>
#include <string>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
class Sprite;
class Text;
}  // namespace stage

namespace lanterra {

class LevelPickerDialog : public gx::dialog::Dialog,
                          public gx::BackButtonListener<LevelPickerDialog>,
                          public stage::MemberVariableAssigner,
                          public stage::SelectorResolver,
                          public stage::NodeLoaderListener {
public:
    static constexpr unsigned LevelSlots = 12;

    bool init() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    virtual void select(unsigned index) = 0;
    virtual void onPlayButtonPressed() = 0;
    void onLevelButtonPressed(unsigned index);
    void onBackButtonPressed() override;

    stage::Button* getLevelButton(unsigned index) const;
    stage::Text* getLevelLabel(unsigned index) const;
    stage::Sprite* getSelectedLevelSprite() const { return selectedLevelSprite_; }
    stage::Button* getPlayButton() const { return playButton_; }

protected:
    // Moves the selection mark under the button of the level.
    void markSelection(unsigned index);
    // The members a dialog adds to the shared ones.
    virtual bool assignOwnMember(const std::string& name, stage::Node* node) = 0;

    std::array<stage::Button*, LevelSlots> levelButtons_{};
    std::array<stage::Text*, LevelSlots> levelLabels_{};
    stage::Sprite* selectedLevelSprite_ = nullptr;
    stage::Button* playButton_ = nullptr;
};

}  // namespace lanterra
