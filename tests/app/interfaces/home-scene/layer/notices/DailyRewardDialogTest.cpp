/*
 * Opens the daily reward dialog on a hand-set clock and stored claim times, presses its handlers
 * and checks labels, buttons, money and stored data. A claim time near T decides whether the
 * dialog opens on a countdown or on a due reward, and the first-reward flag overrides it. State
 * must therefore be written before open(). Time passes only when a test advances the clock and
 * steps frames. The remaining tests cover number grouping, advertisements and the order in which a
 * claim reaches the save file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/dialogs/InfoDialog.h"
#include "app/components/GameClock.h"
#include "app/interfaces/home-scene/HomeLoaders.h"
#include "app/interfaces/home-scene/layer/notices/DailyRewardDialog.h"
#include "app/interfaces/home-scene/layer/notices/DailyRewardRules.h"
#include "app/widgets/MultilingualLabel.h"
#include "gx/data/DataHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra {
namespace {

constexpr long long Day = DailyRewardRules::Day;
// The "now" of every test: stored claim times are given as distances back from it, so results
// don't depend on the real date.
constexpr long long T = 1'900'000'000;

class DailyRewardDialogTest : public testing::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        registerHomeLoaders(stage::NodeLoaderLibrary::getInstance());
        clock_.set(T);
    }
    void TearDown() override {
        // The clock is a singleton shared by the whole process, so a time left set here would leak
        // into later tests.
        clock_.reset();
        DialogFixture::TearDown();
    }
    // A claim `ago` seconds before now, the streak begun at that claim.
    static void claimedAgo(long long ago) {
        // The flag has to go down along with the times, because while it is up the dialog offers
        // the first reward even if the last claim was just now.
        gx::set<Data<DataKey::FirstReward>>(false);
        gx::set<Data<DataKey::LastRewardTime>>(T - ago);
        gx::set<Data<DataKey::RewardStreakStart>>(T - ago);
    }
    DailyRewardDialog* open() { return show(DailyRewardDialog::openNode()); }
    static stage::Text* label(DailyRewardDialog* dialog, const char* name) {
        return dialog->getChildByName<stage::Text>(name);
    }
    static stage::Button* button(DailyRewardDialog* dialog, const char* name) {
        return dialog->getChildByName<stage::Button>(name);
    }
    // A second of the game's clock, and the frames to its end (one more
    // for the rounding of 60 sixtieths).
    void second() {
        // Both halves are needed: the clock supplies the new time, and the frames give the dialog
        // the chance to notice it.
        clock_.advance(1);
        step(61);
    }

    GameClock& clock_ = GameClock::getInstance();
};

TEST_F(DailyRewardDialogTest, TheCountdownTurnsIntoTheRewardByItself) {
    // Two seconds short of a full day, so the countdown opens at 00:00:02 and runs out after two
    // calls of second().
    claimedAgo(Day - 2);
    DailyRewardDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(label(dialog, "timeLeft")->isVisible());
    EXPECT_EQ(label(dialog, "timeLeft")->getString(), "00:00:02");
    EXPECT_FALSE(button(dialog, "rewardClaimButton")->isEnabled());
    EXPECT_TRUE(button(dialog, "rewardCloseButton")->isEnabled());
    second();
    EXPECT_EQ(label(dialog, "timeLeft")->getString(), "00:00:01");
    second();
    EXPECT_FALSE(label(dialog, "timeLeft")->isVisible());
    EXPECT_TRUE(label(dialog, "rewardAmount")->isVisible());
    // The streak began a day ago, which pays 55,000 where the very first reward pays 50,000.
    EXPECT_EQ(label(dialog, "rewardAmount")->getString(), "55.000");
    EXPECT_TRUE(button(dialog, "rewardClaimButton")->isEnabled());
    // The two buttons swap roles: during the countdown only closing works, and once the reward is
    // due only claiming does.
    EXPECT_FALSE(button(dialog, "rewardCloseButton")->isEnabled());
}

TEST_F(DailyRewardDialogTest, AClaimPaysOnceAndStartsTheCountdown) {
    // An hour overdue still counts as the running streak, so the payment is 55,000 as it is on the
    // dot.
    claimedAgo(Day + 3600);
    setMoney(1000);
    DailyRewardDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onButtonGetRewardPressed();
    // The second press stands for a double click and must add nothing: 1000 + 55000, not 1000 +
    // 110000.
    dialog->onButtonGetRewardPressed();
    EXPECT_EQ(money(), 1000 + 55000);
    // The claim is stored at the moment of pressing, not when the reward fell due, so the next
    // wait is a full 24 hours.
    EXPECT_EQ(gx::get<Data<DataKey::LastRewardTime>>(), T);
    EXPECT_EQ(label(dialog, "timeLeft")->getString(), "24:00:00");
    second();
    EXPECT_EQ(label(dialog, "timeLeft")->getString(), "23:59:59");
    dialog->onButtonClosePressed();
    step(30);
    EXPECT_TRUE(stack().empty());
}

// Both amounts are grouped as the language writes numbers.
TEST_F(DailyRewardDialogTest, AmountsAreWrittenInTheInterfaceLanguage) {
    struct Case {
        Language language;
        const char* reward;
        const char* free;
    };
    const Case cases[] = {{Language::Vietnamese, "50.000", "10.000"},
                          {Language::English, "50,000", "10,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(getLanguageCode(c.language));
        gx::set<Data<DataKey::InterfaceLanguage>>(c.language);
        DailyRewardDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(label(dialog, "rewardAmount")->getString(), c.reward);
        ASSERT_NE(dialog->getFreeMoneyLabel(), nullptr);
        EXPECT_EQ(dialog->getFreeMoneyLabel()->getString(), c.free);
        dialog->onButtonGetRewardPressed();
        dialog->onButtonClosePressed();
        step(30);
        // The claim above lowered the flag and stored T as its time. Without raising it again the
        // next language would open on a countdown instead of the 50,000.
        gx::set<Data<DataKey::FirstReward>>(true);
    }
}

TEST_F(DailyRewardDialogTest, ADueRewardIsLeftOnlyByClaimingIt) {
    DailyRewardDialog* dialog = open();  // the very first reward
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "rewardAmount")->getString(), "50.000");
    dialog->onBackButtonPressed();
    dialog->onClickedOutside();
    step(30);
    EXPECT_EQ(stack().size(), 1u);
    dialog->onButtonGetRewardPressed();
    EXPECT_FALSE(gx::get<Data<DataKey::FirstReward>>());
    // 20000 is the balance the fixture starts with, as this test sets none.
    EXPECT_EQ(money(), 20000 + 50000);
}

TEST_F(DailyRewardDialogTest, FreeChipsForAWatchedVideoOnly) {
    struct Row {
        const char* what;
        bool video;
        bool interstitial;
        bool watched;
        long long money;
        const char* message;  // the information shown; empty: none
    };
    const Row rows[] = {
        {"video watched", true, false, true, 10000, "received_money_with_amount"},
        {"video closed early", true, false, false, 0, ""},
        {"an interstitial counts as watched", false, true, true, 10000,
         "received_money_with_amount"},
        {"no advertisement", false, false, false, 0, "info_dialog_no_ads"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // With the last claim an hour old the reward isn't due, which lets the row close the
        // dialog at its end; a due reward would keep it open.
        claimedAgo(3600);
        setMoney(5000);
        // Also drops the callbacks kept from the row before, which would otherwise run again below
        // and pay twice.
        ads_ = {};
        ads_.video = row.video;
        ads_.interstitial = row.interstitial;
        DailyRewardDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        dialog->onButtonFreeChipPressed();
        // The fake advertisement only keeps the callback; calling it here plays the end of the
        // video. The interstitial's callback takes no result, so `watched` has no effect in that
        // row.
        if (ads_.videoDone)
            ads_.videoDone(row.watched);
        if (ads_.interstitialDone)
            ads_.interstitialDone();
        step(10);
        EXPECT_EQ(money(), 5000 + row.money);
        auto* info = top<InfoDialog>();
        EXPECT_EQ(info != nullptr, *row.message != '\0');
        if (info != nullptr) {
            EXPECT_EQ(info->getChildByName<MultilingualLabel>("description")->getKey(),
                      row.message);
            // The information lies on top of the reward dialog, so it goes first; the stack must
            // be empty before the next row opens its own dialog.
            info->hide();
            step(30);
        }
        dialog->onButtonClosePressed();
        step(30);
        ASSERT_TRUE(stack().empty());
    }
}

// The chips and the time of a claim reach the file in one write: a kill
// between the two would leave the reward due and pay it again.
TEST_F(DailyRewardDialogTest, AClaimReachesTheFileInOneWrite) {
    claimedAgo(Day + 3600);
    setMoney(1000);
    DailyRewardDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    std::vector<nlohmann::json> versions;
    gx::DataHandler observer(gx::DataHandler::LowestPriority);
    // Reads the file back at each change it is told of, so `versions` gathers states a kill could
    // leave behind. The callback holds `versions` by reference, which is why the vector is
    // declared before the observer and outlives it.
    observer.setCallback(
        gx::DataHandler::Setter([&](unsigned, const std::string&, const std::string&) {
            versions.push_back(readDocument());
        }));
    dialog->onButtonGetRewardPressed();
    // The state after the press is added as well, so the loop has something to check even if the
    // observer was never called.
    versions.push_back(readDocument());
    for (std::size_t version = 0; version < versions.size(); ++version) {
        SCOPED_TRACE(version);
        // rfind from position 0 is a test for "starts with"; 56000 is the 1000 held plus the 55000
        // won.
        const bool paid = versions[version].at("18___0").get<std::string>().rfind("56000_", 0) == 0;
        // Money and time must agree in each version: both old or both new passes, one without the
        // other fails.
        EXPECT_EQ(paid, versions[version].at("34") == std::to_string(T));
    }
    EXPECT_EQ(money(), 56000);
}

}  // namespace
}  // namespace lanterra
