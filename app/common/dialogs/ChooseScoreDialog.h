#pragma once
// The goal of a score match: 21, 31, 51 or 81 points, with the player's VIP
// rank above the choice. The choice is kept for the next time.
//
// Opened by the home screen before a new score match:
//   if (auto* dialog = ChooseScoreDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <array>

#include "app/common/dialogs/LevelPickerDialog.h"

namespace lanterra {

class ChooseScoreDialog : public LevelPickerDialog {
public:
    static constexpr const char* SceneFile = "common/ChooseScoreDialog.json";
    static constexpr std::array<int, 4> ScoreGoals = {21, 31, 51, 81};

    static ChooseScoreDialog* create();
    // Null when the scene file is unusable.
    static ChooseScoreDialog* openNode();
    // The goal of a stored choice; one without a goal counts as the first.
    static unsigned goalIndexOf(int stored);

    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    void onEnter() override;
    // A level without a goal selects the first.
    void select(unsigned index) override;
    void updateVipLabel();
    void updateVipLabel(int rank);
    void onPlayButtonPressed() override;

    stage::Text* getVipLabel() const { return vipLabel_; }
    stage::Sprite* getIconVip() const { return iconVip_; }

protected:
    bool assignOwnMember(const std::string& name, stage::Node* node) override;

private:
    stage::Text* vipLabel_ = nullptr;
    stage::Sprite* iconVip_ = nullptr;
};

}  // namespace lanterra
