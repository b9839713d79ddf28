/*
 * Tops up a player's chips, either free of charge or for a watched advertisement. The free path
 * hides this dialog, sets the money and moves on to the stake dialog. The advertisement path shows
 * a waiting dialog while RewardedAd works, then pays in onAdFinished if the advertisement was
 * watched, and closes in either case. Both payments go through setUserMoney, which replaces the
 * balance.
 */
#include "app/interfaces/home-scene/layer/MoneyDialog.h"

#include "app/common/LanguageSwitcher.h"
#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/common/dialogs/RewardedAd.h"
#include "app/common/dialogs/WaitingDialog.h"
#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/interfaces/home-scene/layer/BettingDialog.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

void setUserMoney(long long money) {
    gx::set<Data<DataKey::Money>>(money, 0u);
}

}  // namespace

MoneyDialog* MoneyDialog::create() {
    auto* dialog = stage::makeAutoreleased<MoneyDialog>();
    dialog->init();
    return dialog;
}

MoneyDialog* MoneyDialog::openNode() {
    auto* dialog = dynamic_cast<MoneyDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

std::string MoneyDialog::getAmountText(long long amount) {
    auto& languages = LanguageSwitcher::getInstance();
    return languages.getText(languages.getCurrentLanguage(), "money_dialog_amount",
                             {formatThousandMoney(amount)});
}

// Defined here, where WaitingDialog is a complete type; the header only declares it, and
// destroying waiting_ needs the full class.
MoneyDialog::~MoneyDialog() = default;

bool MoneyDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

void MoneyDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Money dialog");
}

void MoneyDialog::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    if (freeLabel_ != nullptr)
        freeLabel_->setString(getAmountText(FreeMoney));
    if (rewardLabel_ != nullptr)
        rewardLabel_->setString(getAmountText(RewardMoney));
}

bool MoneyDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                            stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(freeLabel_), LANTERRA_MEMBER(rewardLabel_)});
}

bool MoneyDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(MoneyDialog::onPlayButtonPressed),
                                     LANTERRA_HANDLER(MoneyDialog::onWatchAdsButtonPressed),
                                     LANTERRA_HANDLER(MoneyDialog::onBackButtonPressed)});
}

void MoneyDialog::onPlayButtonPressed() {
    dialogs::playClickSound();
    // A second press while it closes pays nothing more.
    if (!isActive())
        return;
    // Taken before hiding, so the stake dialog opens on the level this one had.
    const unsigned level = getDialogLevel();
    hide();
    // The money must be set before the stake dialog is shown, because that dialog reads the
    // balance on entering to decide which stakes are enabled. A balance of 1200 becomes 5000 here,
    // not 6200.
    setUserMoney(FreeMoney);
    if (auto* betting = BettingDialog::openNode())
        betting->show(level);
}

void MoneyDialog::onWatchAdsButtonPressed() {
    dialogs::playClickSound();
    if (!isActive())
        return;
    // Created on the first press and kept for later ones. It must exist before the offer, since
    // the first callback uses waiting_ without a null check.
    if (!waiting_)
        waiting_ = WaitingDialog::create();
    // The advertisement may end after the dialog has left the screen.
    const stage::RefPtr<MoneyDialog> self(this);
    // Both callbacks hold a counted reference to the dialog, so it and waiting_ stay alive until
    // the callbacks are released.
    RewardedAd::offer(
        [self](bool shown) {
            if (shown)
                self->waiting_->show(TopLevel);
            else
                self->waiting_->hide();
        },
        [self](bool watched) { self->onAdFinished(watched); });
}

void MoneyDialog::onAdFinished(bool watched) {
    if (watched) {
        // Paid before the message is opened, so an unusable message scene costs the player nothing
        // but the notice.
        setUserMoney(RewardMoney);
        if (auto* info = InfoDialog::openNode()) {
            info->setContent("received_money_with_amount", {formatThousandMoney(RewardMoney)})
                ->addButton("info_dialog_ok", nullptr);
            info->show(getDialogLevel());
        }
    }
    // An advertisement that was not watched changes no money, but the dialog closes all the same.
    hide();
}

void MoneyDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
