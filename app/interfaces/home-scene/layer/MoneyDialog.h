#pragma once
// Chips for a player who cannot pay the smallest stake: a free top-up to
// 5000, or a top-up to 10000 for watching an advertisement. The free
// top-up goes straight on to the stake dialog.
//
// Opened by the home screen when the money is below the smallest stake:
//   if (auto* dialog = MoneyDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <string>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/core/base/RefPtr.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Text;
}

namespace lanterra {

class WaitingDialog;

class MoneyDialog : public gx::dialog::Dialog,
                    public gx::BackButtonListener<MoneyDialog>,
                    public stage::MemberVariableAssigner,
                    public stage::SelectorResolver,
                    public stage::NodeLoaderListener {
public:
    static constexpr const char* SceneFile = "common/MoneyDialog.json";
    // Top-ups set the money to these amounts; they do not add to it.
    static constexpr long long FreeMoney = 5000;
    static constexpr long long RewardMoney = 10000;

    static MoneyDialog* create();
    // Null when the scene file is unusable.
    static MoneyDialog* openNode();
    static std::string getAmountText(long long amount);

    ~MoneyDialog() override;
    bool init() override;
    void onEnter() override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void onPlayButtonPressed();
    void onWatchAdsButtonPressed();
    void onBackButtonPressed() override;

    stage::Text* getFreeLabel() const { return freeLabel_; }
    stage::Text* getRewardLabel() const { return rewardLabel_; }

private:
    void onAdFinished(bool watched);

    stage::Text* freeLabel_ = nullptr;
    stage::Text* rewardLabel_ = nullptr;
    stage::RefPtr<WaitingDialog> waiting_;
};

}  // namespace lanterra
