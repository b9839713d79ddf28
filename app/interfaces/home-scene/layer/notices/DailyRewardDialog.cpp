/*
 * Pays a daily reward and counts down to the next one. The dialog is in one of two states:
 * showRewardMoney, with the claim button on and the close button away, or showTimeCountdown, with
 * the reverse. Loading picks the state, a claim moves to the countdown, and a timer moves back
 * once the time left runs out. The stored first-reward flag, last claim time and streak start
 * drive it all, with DailyRewardRules deciding from them and the game clock.
 */
#include "app/interfaces/home-scene/layer/notices/DailyRewardDialog.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DataKey.h"
#include "app/components/GameClock.h"
#include "app/components/Money.h"
#include "app/components/Preferences.h"
#include "app/interfaces/home-scene/layer/notices/DailyRewardRules.h"
#include "app/interfaces/home-scene/layer/notices/FreeChips.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

// Names the timer for both schedule and unschedule, so the two must use the same key.
constexpr const char* CountdownKey = "daily_reward_countdown";
constexpr float CountdownInterval = 1.0f;

long long now() {
    return GameClock::getInstance().now();
}

void setButtonEnabled(stage::Button* button, bool enabled) {
    if (button != nullptr) {
        // Enabling governs the touch and brightness the look, so both are set together to keep a
        // disabled button from looking live.
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
}

// The close button is not only disabled but out of sight while a reward is
// due: a close button that does nothing looks broken.
void setCloseEnabled(stage::Button* button, bool enabled) {
    setButtonEnabled(button, enabled);
    if (button != nullptr)
        button->setVisible(enabled);
}

}  // namespace

DailyRewardDialog* DailyRewardDialog::create() {
    auto* dialog = stage::makeAutoreleased<DailyRewardDialog>();
    dialog->init();
    return dialog;
}

DailyRewardDialog* DailyRewardDialog::openNode() {
    auto* dialog = dynamic_cast<DailyRewardDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

bool DailyRewardDialog::canShowReward() {
    return DailyRewardRules::isDue(gx::get<Data<DataKey::FirstReward>>(), now(),
                                   gx::get<Data<DataKey::LastRewardTime>>());
}

// Not a pure query: when the gap since the last claim breaks the streak, it stores the present
// time as the new streak start before working out the reward. It reads the last claim time, so a
// claim must call it before storing its own time. Showing the amount and claiming it both come
// through here, and until a claim is stored a broken streak is simply restarted again at the later
// call.
int DailyRewardDialog::calculateRewardMoney() {
    const long long time = now();
    const long long lastClaim = gx::get<Data<DataKey::LastRewardTime>>();
    if (DailyRewardRules::breaksStreak(time, lastClaim))
        gx::set<Data<DataKey::RewardStreakStart>>(time);
    return DailyRewardRules::reward(time, lastClaim, gx::get<Data<DataKey::RewardStreakStart>>());
}

std::string DailyRewardDialog::getTimeText() const {
    return DailyRewardRules::timeLeft(now(), gx::get<Data<DataKey::LastRewardTime>>());
}

bool DailyRewardDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void DailyRewardDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Daily reward dialog");
}

bool DailyRewardDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                                  stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(txtMoneyReward_), LANTERRA_MEMBER(txtTimeLeft_),
                                  LANTERRA_MEMBER(txtFreeMoney_), LANTERRA_MEMBER(txtInfo_),
                                  LANTERRA_MEMBER(widgetMoney_), LANTERRA_MEMBER(btnGetReward_),
                                  LANTERRA_MEMBER(btnClose_), LANTERRA_MEMBER(lightEffect_)});
}

bool DailyRewardDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(
        selector, {LANTERRA_HANDLER(DailyRewardDialog::onButtonFreeChipPressed),
                   LANTERRA_HANDLER(DailyRewardDialog::onButtonClosePressed),
                   LANTERRA_HANDLER(DailyRewardDialog::onButtonGetRewardPressed)});
}

void DailyRewardDialog::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    // The amount on the free chips button does not depend on the daily reward, so it is set once,
    // ahead of the choice of state.
    if (txtFreeMoney_ != nullptr)
        txtFreeMoney_->setString(formatThousandMoney(FreeChips::Amount));
    if (canShowReward())
        showRewardMoney();
    else
        showTimeCountdown();
}

void DailyRewardDialog::showRewardMoney() {
    // The timer goes first, as this state may be entered from its own tick; left running, it would
    // call back here every second and restart the animations.
    unschedule(CountdownKey);
    if (txtTimeLeft_ != nullptr)
        txtTimeLeft_->setVisible(false);
    setButtonEnabled(btnGetReward_, true);
    setCloseEnabled(btnClose_, false);
    if (txtInfo_ != nullptr)
        txtInfo_->setKey("daily_reward_dialog_hint_money");
    if (lightEffect_ != nullptr) {
        // Stops a fade still running from the countdown. Opacity then has to go back to 255,
        // because a finished fade leaves the light at 0.
        lightEffect_->stopAllActions();
        lightEffect_->setVisible(true);
        lightEffect_->setOpacity(255);
        // RotateBy is relative, so each repeat carries on from the angle the last one reached and
        // the light keeps turning.
        lightEffect_->runAction(stage::RepeatForever::create(
            stage::RotateBy::create(LightStepSeconds, LightStepDegrees)));
    }
    if (txtMoneyReward_ != nullptr) {
        txtMoneyReward_->setString(formatThousandMoney(calculateRewardMoney()));
        txtMoneyReward_->setVisible(true);
        txtMoneyReward_->stopAllActions();
        // ScaleTo goes to fixed sizes, so the pulse swings between the same two scales however
        // often it is stopped and restarted.
        txtMoneyReward_->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::ScaleTo::create(PulseSeconds, PulseLow))
                ->then(stage::ScaleTo::create(PulseSeconds, PulseHigh))));
    }
}

// Entered on loading when no reward is due and after each claim. The light fades instead of
// vanishing, so a claim ends softly.
void DailyRewardDialog::showTimeCountdown() {
    if (lightEffect_ != nullptr) {
        lightEffect_->stopAllActions();
        lightEffect_->runAction(stage::FadeOut::create(LightFadeSeconds));
    }
    if (txtMoneyReward_ != nullptr) {
        txtMoneyReward_->stopAllActions();
        txtMoneyReward_->setVisible(false);
    }
    if (txtTimeLeft_ != nullptr) {
        txtTimeLeft_->setVisible(true);
        // Written at once, since the timer's first tick comes a full interval later and the label
        // would show old text until then.
        txtTimeLeft_->setString(getTimeText());
    }
    setCloseEnabled(btnClose_, true);
    setButtonEnabled(btnGetReward_, false);
    if (txtInfo_ != nullptr)
        txtInfo_->setKey("daily_reward_dialog_hint_time");
    // One tick a second matches the one-second steps of a countdown; updateTime ends the timer
    // through showRewardMoney.
    schedule([this](float dt) { updateTime(dt); }, CountdownInterval, CountdownKey);
}

void DailyRewardDialog::updateTime(float) {
    const std::string text = getTimeText();
    // An empty text from the rules is the sign that no time is left, not a failure. The return
    // keeps that empty text off the label.
    if (text.empty()) {
        showRewardMoney();
        return;
    }
    if (txtTimeLeft_ != nullptr)
        txtTimeLeft_->setString(text);
}

void DailyRewardDialog::onButtonGetRewardPressed() {
    dialogs::playClickSound();
    // A second press (or a press after the countdown took over) pays nothing.
    if (!canShowReward())
        return;
    // The chips and the claim's time together, or a kill in between would pay twice.
    Preferences::current().writeTogether([] {
        // The first claim has no earlier one to go by, so the streak start and the last claim are
        // both set to the present. The reward below is then worked out with a gap of about zero,
        // as a streak that has just begun.
        if (gx::get<Data<DataKey::FirstReward>>()) {
            gx::set<Data<DataKey::FirstReward>>(false);
            gx::set<Data<DataKey::RewardStreakStart>>(now());
            gx::set<Data<DataKey::LastRewardTime>>(now());
        }
        // Worked out anew and not taken from the label, because the label may have been filled
        // some time before the press.
        const long long reward = calculateRewardMoney();
        // The balance is changed in place through addChips, so the reward is added to it, unlike
        // the top-ups of MoneyDialog, which replace it.
        gx::getAndSet<Data<DataKey::Money>>(
            [reward](long long& money) { money = addChips(money, reward); }, 0u);
        // Stored after the reward is worked out, which needs the previous claim's time. Moved up,
        // it would hide a broken streak from calculateRewardMoney.
        gx::set<Data<DataKey::LastRewardTime>>(now());
    });
    // Has to follow the write, as the countdown's text is reckoned from the claim time just
    // stored.
    showTimeCountdown();
}

void DailyRewardDialog::onButtonFreeChipPressed() {
    dialogs::playClickSound();
    // Free chips are offered apart from the daily reward: the claim times and the dialog's state
    // are not touched here, and the dialog stays open.
    FreeChips::offer();
}

void DailyRewardDialog::onButtonClosePressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
