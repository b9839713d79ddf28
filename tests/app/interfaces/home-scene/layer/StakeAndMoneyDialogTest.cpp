#include <gtest/gtest.h>

#include "app/common/dialogs/InfoDialog.h"
#include "app/common/dialogs/WaitingDialog.h"
#include "app/components/Money.h"
#include "app/interfaces/home-scene/layer/BettingDialog.h"
#include "app/interfaces/home-scene/layer/ExitDialog.h"
#include "app/interfaces/home-scene/layer/MoneyDialog.h"
#include "app/interfaces/home-scene/layer/StatisticsDialog.h"
#include "app/widgets/MultilingualLabel.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra::testing {
namespace {

// Stakes are numbered 0 to 10, which is why 10 is the highest index expected below.
constexpr unsigned StakeCount = 11;

// The stake chosen is the lower of the stored index and the highest affordable one. With 12000 the
// highest is 2, so a stored 5 becomes 2 and a stored 1 stays. Below 1000, the lowest stake, there
// is no stake at all, which is different from index 0.
TEST(StakeRuleTest, TheStakeOnOpeningIsTheStoredOneWithinReach) {
    struct Case {
        long long money;
        unsigned stored;
        std::optional<unsigned> highest;
        std::optional<unsigned> chosen;
    };
    // The last row holds values beyond 32-bit signed range: neither the money nor the stored index
    // may wrap, and both end at 10. Negative money must count as too little, not as a huge
    // unsigned amount.
    const Case cases[] = {
        {12000, 5, 2, 2},
        {12000, 1, 2, 1},
        {1000, 0, 0, 0},
        {1000, 9, 0, 0},
        {999, 0, std::nullopt, std::nullopt},
        {0, 3, std::nullopt, std::nullopt},
        {-500, 0, std::nullopt, std::nullopt},
        {2000000, 10, 10, 10},
        {5000000000LL, 4000000000u, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.money << " " << c.stored);
        EXPECT_EQ(BettingDialog::highestAffordable(c.money), c.highest);
        EXPECT_EQ(BettingDialog::initialStake(c.money, c.stored), c.chosen);
    }
}

class StakeDialogTest : public DialogFixture {};

TEST_F(StakeDialogTest, OnlyAffordableStakesCanBeChosen) {
    struct Case {
        long long money;
        unsigned stored;
        unsigned enabled;  // the stakes 0 .. enabled - 1
        const char* shown;
    };
    const Case cases[] = {
        {12000, 5, 3, "12K"},
        {1000, 0, 1, "1K"},
        {999, 0, 0, "999"},
        {2500000, 3, 11, "2.5M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        setMoney(c.money);
        // Stored before the dialog opens, because the opening stake is worked out from it.
        gx::set<Data<DataKey::BettingIndex>>(c.stored);
        auto* dialog = show(BettingDialog::openNode());
        ASSERT_NE(dialog, nullptr);
        const auto stakes = getBettingMoneys();
        for (unsigned i = 0; i < StakeCount; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(dialog->getLevelButton(i), nullptr);
            // Affordable stakes have no gaps: with 12000 the indices 0, 1 and 2 are enabled and 3
            // to 10 are greyed out.
            EXPECT_EQ(dialog->getLevelButton(i)->isEnabled(), i < c.enabled);
            EXPECT_EQ(dialog->getLevelLabel(i)->getString(), formatMoney(stakes[i], false));
            EXPECT_EQ(dialog->getLevelLabel(i)->getTextColor(),
                      i < c.enabled ? (stage::Color4B{255, 255, 255, 255})
                                    : (stage::Color4B{150, 150, 150, 200}));
        }
        EXPECT_EQ(dialog->getMoneyLabel()->getString(), c.shown);
        EXPECT_EQ(dialog->getPlayButton()->isEnabled(), c.enabled > 0);
        EXPECT_EQ(dialog->getSelectedLevelSprite()->isVisible(), c.enabled > 0);
        // With no affordable stake, enabled - 1 would wrap around to the largest unsigned number,
        // so the check is made only when there is one.
        if (c.enabled > 0) {
            // Opening the dialog already writes the lowered stake back: 12000 with a stored 5
            // leaves 2 in the settings without a press.
            EXPECT_EQ(gx::get<Data<DataKey::BettingIndex>>(), std::min(c.stored, c.enabled - 1));
        }
        dialog->onBackButtonPressed();
        step(3);
        EXPECT_TRUE(stack().empty());
    }
    EXPECT_EQ(analytics_.screens.back(), "Betting dialog");
}

TEST_F(StakeDialogTest, AChosenStakeIsKept) {
    setMoney(60000);
    auto* dialog = show(BettingDialog::openNode());
    ASSERT_NE(dialog, nullptr);
    // The choice is stored in the press itself: no frame is stepped and Play isn't pressed before
    // it is read back.
    dialog->onLevelButtonPressed(4);
    EXPECT_EQ(gx::get<Data<DataKey::BettingIndex>>(), 4u);
    EXPECT_EQ(audio_.effects.back(), SoundEffect::ButtonClick);
}

class MoneyDialogTest : public DialogFixture {
protected:
    MoneyDialog* open() {
        auto* dialog = show(MoneyDialog::openNode());
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
        // Rows that open several dialogs in turn must close each one first, or this count fails.
        EXPECT_EQ(stack().size(), 1u);
        return dialog;
    }
    // Returns an empty text when the top dialog isn't an information dialog, so the caller's
    // comparison fails instead of following a null pointer.
    std::string information() const {
        auto* info = top<InfoDialog>();
        if (info == nullptr)
            return "";
        return info->getChildByName<MultilingualLabel>("description")->getString();
    }
};

// The amounts are written as the rest of the dialog's language writes them.
TEST_F(MoneyDialogTest, ShowsWhatEachTopUpGives) {
    struct Case {
        Language language;
        const char* free;
        const char* reward;
    };
    const Case cases[] = {{Language::Vietnamese, "+5.000 chip", "+10.000 chip"},
                          {Language::English, "+5,000 chips", "+10,000 chips"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(getLanguageCode(c.language));
        gx::set<Data<DataKey::InterfaceLanguage>>(c.language);
        auto* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getFreeLabel()->getString(), c.free);
        EXPECT_EQ(dialog->getRewardLabel()->getString(), c.reward);
        EXPECT_EQ(analytics_.screens.back(), "Money dialog");
        dialog->onBackButtonPressed();
        step(3);
    }
}

TEST_F(MoneyDialogTest, TheFreeTopUpSetsTheMoneyAndGoesOnToTheStakes) {
    setMoney(999);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onPlayButtonPressed();
    // The second press must neither pay again nor open a second stakes dialog, hence the stack of
    // exactly one below.
    dialog->onPlayButtonPressed();  // pressed again while it closes
    step(4);
    // The top-up sets the balance and doesn't add to it: 999 becomes 5000, not 5999.
    EXPECT_EQ(money(), 5000);
    ASSERT_EQ(stack().size(), 1u);
    auto* betting = top<BettingDialog>();
    ASSERT_NE(betting, nullptr);
    // 5000 reaches stake 1 but not stake 2, so the dialog opens on the highest stake the new money
    // allows.
    EXPECT_EQ(betting->getDialogLevel(), 1u);
    EXPECT_TRUE(betting->getLevelButton(1)->isEnabled());
    EXPECT_FALSE(betting->getLevelButton(2)->isEnabled());
}

TEST_F(MoneyDialogTest, AnAdvertisementPaysOnlyWhenWatched) {
    struct Case {
        const char* reason;
        bool video;
        bool interstitial;
        bool finishWatched;  // how the advertisement ends
        long long money;
        const char* told;  // key of the information shown after, or none
    };
    // The money is set to 10000, not added to the 700. In the second row an interstitial is
    // available too, but the video takes precedence, and closing it early pays nothing and doesn't
    // fall back to the interstitial.
    const Case cases[] = {
        {"video watched to the end", true, false, true, 10000, "received_money_with_amount"},
        {"video closed early", true, true, false, 700, nullptr},
        {"no video: an interstitial counts once closed", false, true, true, 10000,
         "received_money_with_amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        setMoney(700);
        // Clears what the previous row left behind, including its callbacks, before the kinds
        // available in this row are set.
        ads_ = {};
        ads_.video = c.video;
        ads_.interstitial = c.interstitial;
        auto* dialog = open();
        ASSERT_NE(dialog, nullptr);
        dialog->onWatchAdsButtonPressed();
        step(3);
        // Waiting for the advertisement, over the money dialog.
        ASSERT_EQ(stack().size(), 2u);
        EXPECT_NE(top<WaitingDialog>(), nullptr);
        // The video reports whether it was watched to the end; the interstitial reports only that
        // it was closed, which is enough to be paid.
        if (c.video)
            ads_.videoDone(c.finishWatched);
        else
            ads_.interstitialDone();
        step(8);
        EXPECT_EQ(money(), c.money);
        // The money dialog goes in every case, paid or not. Only a payment is followed by an
        // information dialog.
        EXPECT_EQ(top<MoneyDialog>(), nullptr);
        if (c.told == nullptr) {
            EXPECT_TRUE(stack().empty());
        } else {
            ASSERT_EQ(stack().size(), 1u);
            EXPECT_EQ(information(), "Bạn nhận được 10.000 chip!");
            // Closes the information so that the next row opens its dialog on an empty stack.
            top<InfoDialog>()->onLeftButtonPressed();
            step(3);
        }
    }
}

TEST_F(MoneyDialogTest, WithoutAnyAdvertisementThePlayerIsToldAndTheDialogStays) {
    setMoney(700);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onWatchAdsButtonPressed();
    step(3);
    // No waiting dialog appears here: the information lies directly over the money dialog.
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_EQ(information(), text("info_dialog_no_ads"));
    top<InfoDialog>()->onLeftButtonPressed();
    step(3);
    // Compares the pointer, so it must be the dialog opened before and not a new one.
    EXPECT_EQ(top<MoneyDialog>(), dialog);
    EXPECT_EQ(money(), 700);
}

class SmallDialogsTest : public DialogFixture {};

TEST_F(SmallDialogsTest, StatisticsRowsStandCentredFortyApart) {
    gx::set<Data<DataKey::Wins>>(12u);
    gx::set<Data<DataKey::Losses>>(3u);
    gx::set<Data<DataKey::ChoppedTwos>>(7u);
    gx::set<Data<DataKey::HintedDeals>>(2u);
    auto* dialog = show(StatisticsDialog::openNode());
    ASSERT_NE(dialog, nullptr);
    const auto& rows = dialog->getRows();
    ASSERT_EQ(rows.size(), 4u);
    const stage::Size window = stage::Director::getInstance().getWinSize();
    const char* keys[] = {"statistics_dialog_wins", "statistics_dialog_losses",
                          "statistics_dialog_chopped_twos", "statistics_dialog_hinted_deals"};
    const char* counts[] = {"12", "3", "7", "2"};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& [name, value] = rows[k];
        EXPECT_EQ(name->getKey(), keys[k]);
        EXPECT_EQ(value->getString(), counts[k]);
        const stage::Vec2 left = dialog->convertToWorldSpace(name->getPosition());
        const stage::Vec2 right = dialog->convertToWorldSpace(value->getPosition());
        // Four rows, 40 apart, at +60, +20, -20 and -60 from the middle of the window, so the
        // block is centred.
        const float y = window.height / 2 + 60 - 40.0f * k;
        EXPECT_NEAR(left.y, y, 0.01);
        EXPECT_NEAR(right.y, y, 0.01);
        EXPECT_NEAR(left.x, window.width / 2 - 150, 0.01);
        EXPECT_NEAR(right.x, window.width / 2 + 150, 0.01);
        // Names start at their left edge and values end at their right edge, so both columns stay
        // aligned in a table 300 wide however long the texts are.
        EXPECT_EQ(name->getAnchorPoint(), (stage::Vec2{0, 0.5f}));
        EXPECT_EQ(value->getAnchorPoint(), (stage::Vec2{1, 0.5f}));
    }
    // Shown again, it counts afresh instead of adding rows.
    gx::set<Data<DataKey::Wins>>(13u);
    // Leaves and enters by hand, as when the dialog is shown again. The rows must be rebuilt from
    // the settings: still four, with the new 13 wins in the first.
    dialog->onExit();
    dialog->onEnter();
    ASSERT_EQ(dialog->getRows().size(), 4u);
    EXPECT_EQ(dialog->getRows()[0].second->getString(), "13");
}

TEST_F(SmallDialogsTest, TheExitQuestionStaysOnNoAndTheBackKey) {
    auto* dialog = show(ExitDialog::openNode());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(analytics_.screens.back(), "Exit dialog");
    dialog->onBackButtonPressed();
    step(3);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(ads_.nativeHidden, 1);
    // Compares the whole list, so the back key must make exactly one click.
    EXPECT_EQ(audio_.effects, std::vector<SoundEffect>{SoundEffect::ButtonClick});
}

}  // namespace
}  // namespace lanterra::testing
