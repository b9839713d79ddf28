// The home screen and the daily reward in the real game.
#include "tests/app/interfaces/home-scene/HomeGameFixture.h"

#include "ScreenPixels.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Image.h"

namespace lanterra {
namespace {

// In seconds, the unit of every clock value here: Start + 3600 is an hour later, which the
// countdown shows as 23:00:00.
constexpr long long Day = 86400;
constexpr long long Start = 1'900'000'000;

class HomeScreenTest : public testing::HomeGameFixture {};

// Nothing is claimed in this run, so the chips label still shows the balance before the reward:
// 20K, which turns to 70K once the 50.000 are claimed. While the reward is due, the claim button
// works and the close button is hidden.
TEST_F(HomeScreenTest, StartUpReachesTheHomeScreenWithTheDailyReward) {
    setClock(Start);
    const auto shown = play(testing::ReachHome);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.scene(), "HomeScene");
    EXPECT_EQ(shown.dialogs(), (std::vector<std::string>{"DailyRewardDialog"}));
    EXPECT_EQ(shown.node("chipsLabel").text, "20K");
    EXPECT_EQ(shown.node("rewardAmount").text, "50.000");
    EXPECT_TRUE(shown.node("rewardClaimButton").enabled);
    EXPECT_FALSE(shown.node("rewardCloseButton").visible);
    EXPECT_TRUE(shown.node("playScoreButton").visible);
    EXPECT_TRUE(shown.node("playCasinoButton").visible);
    // Links are empty in this build: their buttons are hidden.
    EXPECT_FALSE(shown.node("socialButton").visible);
    EXPECT_FALSE(shown.node("ratingRow").visible);
    EXPECT_FALSE(shown.node("moreGamesRow").visible);
    // No configuration answer: no promotion.
    EXPECT_FALSE(shown.node("promotionButton").visible);
}

// A dialog pauses the screen under it, and so any fold still running.
TEST_F(HomeScreenTest, TheMenuIsFoldedBehindEveryDialogThatOpensWithIt) {
    struct Row {
        const char* what;
        std::string steps;
        const char* dialog;
    };
    const Row rows[] = {
        {"the daily reward, opened with the screen", "", "DailyRewardDialog"},
        {"statistics, picked from the menu",
         "tap-node rewardClaimButton\nwait 30\ntap-node rewardCloseButton\nwait 30\n"
         "tap-node menuButton\nwait 30\ntap-node statisticsRow\nwait 40\n",
         "StatisticsDialog"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The swap puts a new game in game_ for the row, and the previous one is destroyed when
        // fresh goes out of scope. The picture's path is asked for after the swap, so it belongs
        // to the game that will write it.
        thirteen::testing::GameProcess fresh;
        std::swap(game_, fresh);
        setClock(Start);
        const std::string picture = game_.file("home.png");
        const auto shown = play(std::string(testing::ReachHome) + row.steps,
                                {"--open", "home", "--screenshot", picture});
        ASSERT_EQ(shown.status, 0) << shown.err;
        ASSERT_EQ(shown.dialogs(), (std::vector<std::string>{row.dialog}));
        stage::RefPtr<stage::Image> image = stage::Image::create();
        ASSERT_TRUE(image->initWithImageFile(picture));
        // Right of the dialog, where the unfolded menu's navy panel would hang
        // below the menu button: the green felt shows.
        const thirteen::testing::Rgb felt = thirteen::testing::colourAt(*image, 440, 240);
        // Felt has clearly more green than blue, navy the reverse. The margin of 20 keeps a nearly
        // grey pixel from passing as felt.
        EXPECT_GT(felt.g, felt.b + 20);
        // This test steps no frames itself, so the pool is emptied by hand at the end of the row
        // instead of growing from picture to picture.
        stage::AutoreleasePool::getInstance().clear();
    }
}

// All rows play on one saved game, so their order matters: money and streak carry over. The reward
// grows by 5.000 for each day in a row and adds up as 20K + 50K = 70K, + 55K = 125K, + 60K = 185K,
// and + 50K = 235K after the streak breaks.
TEST_F(HomeScreenTest, TheDailyRewardOverDaysAndItsCountdown) {
    struct Row {
        const char* what;
        long long now;
        const char* shownAmount;  // empty: the countdown is shown instead
        // Time left until 24 hours after the last claim. With the clock set back, that claim
        // (Start + 2 days + 1 hour) lies a day ahead of now, so 24 + 24 = 48 hours remain.
        const char* countdown;
        const char* moneyAfter;  // after claiming (or closing)
    };
    // A claim 25 hours after the last one (day 3) still continues the streak, while the last row
    // comes 71 hours after the claim of day 3 and starts again at 50.000.
    const Row rows[] = {
        {"day 1", Start, "50.000", "", "70K"},
        {"an hour later: the countdown", Start + 3600, "", "23:00:00", "70K"},
        {"day 2", Start + Day, "55.000", "", "125K"},
        {"day 3, an hour late", Start + 2 * Day + 3600, "60.000", "", "185K"},
        {"clock set back a day", Start + Day + 3600, "", "48:00:00", "185K"},
        {"a missed day: a new streak", Start + 5 * Day, "50.000", "", "235K"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setClock(row.now);
        // A first run only looks at the dialog. The second run below starts the game again at the
        // same clock time and presses the button, so a row also shows that merely opening the
        // dialog claims nothing.
        const auto before = play(testing::ReachHome);
        ASSERT_EQ(before.status, 0) << before.err;
        // From the third start on, a day later, the rating prompt follows the
        // reward once it is closed.
        ASSERT_EQ(before.dialogs(), (std::vector<std::string>{"DailyRewardDialog"}));
        const bool due = *row.shownAmount != '\0';
        // Claiming and closing exclude each other: a due reward can't be closed unclaimed, and one
        // already taken can only be closed.
        EXPECT_EQ(before.node("rewardAmount").visible, due);
        EXPECT_EQ(before.node("rewardClaimButton").enabled, due);
        EXPECT_EQ(before.node("rewardCloseButton").visible, !due);
        if (due) {
            EXPECT_EQ(before.node("rewardAmount").text, row.shownAmount);
        } else {
            EXPECT_TRUE(before.node("timeLeft").visible);
            EXPECT_EQ(before.node("timeLeft").text, row.countdown);
        }
        const auto after =
            play(std::string(testing::ReachHome) + (due ? "tap-node rewardClaimButton\nwait 70\n"
                                                        : "tap-node rewardCloseButton\nwait 40\n"));
        ASSERT_EQ(after.status, 0) << after.err;
        EXPECT_EQ(after.node("chipsLabel").text, row.moneyAfter);
        if (due) {
            // Claiming doesn't close the dialog. It stays and changes to the countdown, which
            // starts at the full 24 hours.
            EXPECT_EQ(after.dialogs(), (std::vector<std::string>{"DailyRewardDialog"}));
            EXPECT_EQ(after.node("timeLeft").text, "24:00:00");
            EXPECT_FALSE(after.node("rewardClaimButton").enabled);
        } else {
            // Both outcomes are accepted, because whether the rating prompt follows depends on the
            // number of starts and the time passed, not on the reward.
            EXPECT_TRUE(after.dialogs().empty() ||
                        after.dialogs() == std::vector<std::string>{"AppRateDialog"});
        }
    }
}

TEST_F(HomeScreenTest, TheMenuAndTheBackKey) {
    setClock(Start);
    // Run before the steps of each row. The saved game is kept between rows and the clock stands
    // still, so only the first row really claims; later the claim button is already disabled and
    // the second tap closes the countdown.
    const std::string home = std::string(testing::ReachHome) +
                             "tap-node rewardClaimButton\nwait 20\n"
                             "tap-node rewardCloseButton\nwait 30\n";
    struct Row {
        const char* what;
        const char* steps;
        std::vector<std::string> dialogs;
        bool menuOpen;
    };
    // The second and third rows differ only in the wait after the menu button. With 20 frames the
    // menu is open and the outside tap folds it; without them the tap comes during the unfolding
    // and is ignored, so the menu ends open.
    const Row rows[] = {
        {"the menu unfolds", "tap-node menuButton\nwait 20\n", {}, true},
        {"a tap outside folds it",
         "tap-node menuButton\nwait 20\ntap 240 60\nwait 20\n",
         {},
         false},
        {"a tap while it unfolds does nothing",
         "tap-node menuButton\ntap 240 60\nwait 20\n",
         {},
         true},
        {"settings",
         "tap-node menuButton\nwait 20\ntap-node settingsRow\nwait 30\n",
         {"SettingsDialog"},
         false},
        {"statistics",
         "tap-node menuButton\nwait 20\ntap-node statisticsRow\nwait 30\n",
         {"StatisticsDialog"},
         false},
        {"the back key asks whether to leave", "key back\nwait 30\n", {"ExitDialog"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto shown = play(home + row.steps);
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.dialogs(), row.dialogs);
        // Checked apart from the dialogs, since a picked row must do two things: open its dialog
        // and fold the menu.
        EXPECT_EQ(shown.fact("expandedMenu", "shown"), row.menuOpen);
    }
}

TEST_F(HomeScreenTest, FreeChipsForAWatchedVideoOnly) {
    setClock(Start);
    // Claim the day's reward first: 70K.
    ASSERT_EQ(
        play(std::string(testing::ReachHome) + "tap-node rewardClaimButton\nwait 20\n").status, 0);
    struct Row {
        const char* what;
        const char* steps;
        const char* money;
    };
    // The early close comes first because the balance is saved: it must leave 70K untouched, and
    // the full video then adds 10.000 to make 80K. In the other order both rows would end at 80K.
    const Row rows[] = {
        {"closed early",
         "tap-node freeChipButton\nwait-for adCloseButton 120\nwait 60\n"
         "tap-node adCloseButton\nwait 90\n",
         "70K"},
        {"watched to the end", "tap-node freeChipButton\nwait-for adVideoCard 120\nwait 480\n",
         "80K"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto shown = play(std::string(testing::ReachHome) +
                                "tap-node rewardCloseButton\nwait 30\n" + row.steps);
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.node("chipsLabel").text, row.money);
    }
}

}  // namespace
}  // namespace lanterra
