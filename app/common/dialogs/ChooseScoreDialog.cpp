/*
 * Lets the player pick the points goal of a score match and starts that match. The scene reader
 * fills the members, then onNodeLoaded writes the goals on the labels. Each entry refreshes the
 * VIP name and icon and restores the stored choice through select(), which moves the mark and
 * stores the index in one step. Play hands no goal to the game scene; the choice stays behind in
 * the ScoreGoalIndex data.
 */
#include "app/common/dialogs/ChooseScoreDialog.h"

#include "app/common/dialogs/DialogWidgets.h"
#include "app/common/dialogs/GameUtils.h"
#include "app/components/DataKey.h"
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

// The rank's name ends inside the panel's frame, however long it is.
constexpr float VipNameMaxWidth = 104;

}  // namespace

ChooseScoreDialog* ChooseScoreDialog::create() {
    auto* dialog = stage::makeAutoreleased<ChooseScoreDialog>();
    dialog->init();
    return dialog;
}

ChooseScoreDialog* ChooseScoreDialog::openNode() {
    auto* dialog = dynamic_cast<ChooseScoreDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

// A stored 2 gives index 2, the 51-point goal; -1 or 4 gives 0, the 21-point one.
unsigned ChooseScoreDialog::goalIndexOf(int stored) {
    return stored >= 0 && static_cast<unsigned>(stored) < ScoreGoals.size()
               ? static_cast<unsigned>(stored)
               : 0;
}

bool ChooseScoreDialog::assignOwnMember(const std::string& name, stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(vipLabel_), LANTERRA_MEMBER(iconVip_)});
}

void ChooseScoreDialog::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    // The base class has room for twelve labels, but just the slots that have a goal get a text.
    for (unsigned i = 0; i < ScoreGoals.size(); ++i) {
        if (levelLabels_[i] != nullptr)
            levelLabels_[i]->setString(std::to_string(ScoreGoals[i]));
    }
}

void ChooseScoreDialog::onEnter() {
    LevelPickerDialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Choose Score dialog");
    updateVipLabel();
    for (unsigned i = 0; i < ScoreGoals.size(); ++i) {
        if (levelLabels_[i] != nullptr)
            levelLabels_[i]->setTextColor({255, 255, 255, 255});
        dialogs::setButtonEnabled(levelButtons_[i], true);
    }
    if (selectedLevelSprite_ != nullptr)
        selectedLevelSprite_->setVisible(true);
    // Going through select() also repairs the stored value: a stored 9 is replaced by 0.
    select(goalIndexOf(gx::get<Data<DataKey::ScoreGoalIndex>>()));
    // onPlayButtonPressed leaves the button disabled, so a dialog entered again has to enable it.
    dialogs::setButtonEnabled(playButton_, true);
}

void ChooseScoreDialog::select(unsigned index) {
    // The base class answers presses for slots 0 to 11, so an index of 4 or more can arrive here.
    const unsigned level = index < ScoreGoals.size() ? index : 0;
    markSelection(level);
    gx::set<Data<DataKey::ScoreGoalIndex>>(static_cast<int>(level));
}

void ChooseScoreDialog::updateVipLabel() {
    updateVipLabel(GameUtils::getVipInfo(gx::get<Data<DataKey::Stars>>()).first);
}

void ChooseScoreDialog::updateVipLabel(int rank) {
    GameUtils::showVipName(vipLabel_, rank, VipNameMaxWidth);
    // With the anchor on the left edge, a name that was scaled down still starts at the same x.
    if (vipLabel_ != nullptr)
        vipLabel_->setAnchorPoint({0, 0.5f});
    if (iconVip_ != nullptr)
        iconVip_->setSpriteFrame(GameUtils::getVipIconFrame(rank));
}

void ChooseScoreDialog::onPlayButtonPressed() {
    dialogs::playClickSound();
    // One press starts one match.
    dialogs::setButtonEnabled(playButton_, false);
    GameScene::openScene(/*startNew=*/true, engine::tarn::PointMode::Score);
}

}  // namespace lanterra
