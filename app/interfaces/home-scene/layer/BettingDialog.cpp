/*
 * Lets the player pick a stake and starts a casino match with it. Loading the scene writes the
 * ladder's amounts on the level labels; entering the screen compares them with the player's money,
 * greys out what is too dear and selects a starting stake. The choice travels through the stored
 * BettingIndex, an index into getBettingMoneys() and not an amount. The level labels, level
 * buttons and ladder share that index, so their order must agree.
 */
#include "app/interfaces/home-scene/layer/BettingDialog.h"

#include <algorithm>

#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/interfaces/game-scene/GameScene.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

constexpr stage::Color4B AffordableColour{255, 255, 255, 255};
constexpr stage::Color4B UnaffordableColour{150, 150, 150, 200};

long long userMoney() {
    return gx::get<Data<DataKey::Money>>(0u);
}

}  // namespace

BettingDialog* BettingDialog::create() {
    auto* dialog = stage::makeAutoreleased<BettingDialog>();
    dialog->init();
    return dialog;
}

BettingDialog* BettingDialog::openNode() {
    auto* dialog = dynamic_cast<BettingDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

// The loop runs to the end and keeps the last stake that fits, so the ladder has to rise for this
// to be the highest. With stakes of 100, 500 and 1000, money of 700 gives index 1, exactly 1000
// gives index 2, and 50 gives nothing.
std::optional<unsigned> BettingDialog::highestAffordable(long long money) {
    std::optional<unsigned> highest;
    const auto stakes = getBettingMoneys();
    for (unsigned i = 0; i < stakes.size(); ++i) {
        if (money >= stakes[i])
            highest = i;
    }
    return highest;
}

std::optional<unsigned> BettingDialog::initialStake(long long money, unsigned stored) {
    const auto highest = highestAffordable(money);
    if (!highest)
        return std::nullopt;
    // Both are ladder indexes: with 1 the highest affordable, a stored 3 comes down to 1 and a
    // stored 0 stays 0.
    return std::min(*highest, stored);
}

bool BettingDialog::assignOwnMember(const std::string& name, stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(moneyLabel_), LANTERRA_MEMBER(adsSpace_),
                                  LANTERRA_MEMBER(reservedForAds_)});
}

void BettingDialog::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    const auto stakes = getBettingMoneys();
    for (unsigned i = 0; i < stakes.size(); ++i) {
        if (levelLabels_[i] != nullptr)
            levelLabels_[i]->setString(formatMoney(stakes[i], false));
    }
}

void BettingDialog::onEnter() {
    LevelPickerDialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Betting dialog");
    // Money is read on entering, not on loading, so a balance changed in between still counts.
    const long long money = userMoney();
    const auto stakes = getBettingMoneys();
    for (unsigned i = 0; i < stakes.size(); ++i) {
        const bool affordable = money >= stakes[i];
        if (levelLabels_[i] != nullptr)
            levelLabels_[i]->setTextColor(affordable ? AffordableColour : UnaffordableColour);
        dialogs::setButtonEnabled(levelButtons_[i], affordable);
    }
    if (moneyLabel_ != nullptr)
        moneyLabel_->setString(formatMoney(money, false));
    const auto stake = initialStake(money, gx::get<Data<DataKey::BettingIndex>>());
    // With no affordable stake the marker is hidden, nothing is selected and play stays disabled,
    // which leaves the stored index untouched.
    if (selectedLevelSprite_ != nullptr)
        selectedLevelSprite_->setVisible(stake.has_value());
    if (stake)
        select(*stake);
    dialogs::setButtonEnabled(playButton_, stake.has_value());
}

// Opening the dialog comes through here as well as a choice of level, so a stored stake that was
// lowered to fit the money is overwritten with the lower one.
void BettingDialog::select(unsigned index) {
    markSelection(index);
    gx::set<Data<DataKey::BettingIndex>>(index);
}

void BettingDialog::onPlayButtonPressed() {
    dialogs::playClickSound();
    // One press starts one match.
    dialogs::setButtonEnabled(playButton_, false);
    GameScene::openScene(/*startNew=*/true, engine::tarn::PointMode::Casino);
}

}  // namespace lanterra
