#pragma once
// The stake of a chips match, from the fixed ladder, limited to what the
// player can afford. The choice is kept for the next time.
//
// Opened by the home screen (or the table, when the chips ran low) before a
// new chips match:
//   if (auto* dialog = BettingDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <optional>

#include "app/common/dialogs/LevelPickerDialog.h"

namespace lanterra {

class BettingDialog : public LevelPickerDialog {
public:
    static constexpr const char* SceneFile = "common/BettingDialog.json";

    static BettingDialog* create();
    // Null when the scene file is unusable.
    static BettingDialog* openNode();
    // The highest stake the money affords, if any.
    static std::optional<unsigned> highestAffordable(long long money);
    // The stake selected on opening: the stored one, or the highest
    // affordable when the stored one is beyond it.
    static std::optional<unsigned> initialStake(long long money, unsigned stored);

    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    void onEnter() override;
    void select(unsigned index) override;
    void onPlayButtonPressed() override;

    stage::Text* getMoneyLabel() const { return moneyLabel_; }

protected:
    bool assignOwnMember(const std::string& name, stage::Node* node) override;

private:
    stage::Text* moneyLabel_ = nullptr;
    stage::Node* adsSpace_ = nullptr;
    stage::Node* reservedForAds_ = nullptr;
};

}  // namespace lanterra
