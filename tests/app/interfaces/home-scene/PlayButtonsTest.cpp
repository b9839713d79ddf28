// From the home screen to the table in the real game: the stake and goal
// dialogs, and the saved game of each mode resumed or abandoned.
#include "tests/app/interfaces/home-scene/HomeGameFixture.h"

namespace lanterra {
namespace {

constexpr long long Start = 1'900'000'000;
// Home, with the day's reward claimed and its dialog closed.
constexpr const char* ReachHomeAndClaim =
    "wait-for home 600\nwait 40\ntap-node rewardClaimButton\nwait 20\n"
    "tap-node rewardCloseButton\nwait 30\n";

class PlayButtonsTest : public testing::HomeGameFixture {
protected:
    void SetUp() override { setClock(Start); }
    // A game of the mode started from the command line, left mid-deal.
    void leaveGameRunning(const char* screen) {
        const auto run = play("wait 240\n", {"--open", screen});
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.scene(), "GameScene");
    }
};

TEST_F(PlayButtonsTest, EachPlayButtonLeadsThroughItsDialogToTheTable) {
    struct Row {
        const char* button;
        const char* dialog;
    };
    const Row rows[] = {
        {"playScoreButton", "ChooseScoreDialog"},
        {"playCasinoButton", "BettingDialog"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        const std::string toDialog =
            std::string(ReachHomeAndClaim) + "tap-node " + row.button + "\nwait 40\n";
        const auto dialog = play(toDialog);
        ASSERT_EQ(dialog.status, 0) << dialog.err;
        EXPECT_EQ(dialog.dialogs(), (std::vector<std::string>{row.dialog}));
        const auto table = play(toDialog + "tap-node playButton\nwait 90\n");
        ASSERT_EQ(table.status, 0) << table.err;
        EXPECT_EQ(table.scene(), "GameScene");
    }
}

TEST_F(PlayButtonsTest, ASavedPointsGameIsResumedOrDiscarded) {
    leaveGameRunning("table-score-new");
    const std::string ask = std::string(ReachHomeAndClaim) + "tap-node playScoreButton\nwait 30\n";
    const auto question = play(ask);
    ASSERT_EQ(question.status, 0) << question.err;
    EXPECT_EQ(question.dialogs(), (std::vector<std::string>{"InfoDialog"}));

    const auto resumed = play(ask + "tap-node leftButton\nwait 90\n");
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(resumed.scene(), "GameScene");

    const auto discarded = play(ask + "tap-node rightButton\nwait 40\n");
    ASSERT_EQ(discarded.status, 0) << discarded.err;
    EXPECT_EQ(discarded.scene(), "HomeScene");
    EXPECT_EQ(discarded.dialogs(), (std::vector<std::string>{"ChooseScoreDialog"}));
}

TEST_F(PlayButtonsTest, ARunningChipsGameIsResumedOrAbandonedForAPenalty) {
    leaveGameRunning("table-casino-new");
    const std::string ask = std::string(ReachHomeAndClaim) + "tap-node playCasinoButton\nwait 30\n";
    const auto question = play(ask);
    ASSERT_EQ(question.status, 0) << question.err;
    EXPECT_EQ(question.dialogs(), (std::vector<std::string>{"InfoDialog"}));
    // The penalty is four times the stake (1000): the text names "4K".
    EXPECT_NE(question.node("description").text.find("4K"), std::string::npos)
        << question.node("description").text;

    const auto resumed = play(ask + "tap-node rightButton\nwait 90\n");
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(resumed.scene(), "GameScene");

    // Yes: 20K + the day's 50K, less the penalty, and the stakes follow.
    const auto abandoned = play(ask + "tap-node leftButton\nwait 40\n");
    ASSERT_EQ(abandoned.status, 0) << abandoned.err;
    EXPECT_EQ(abandoned.scene(), "HomeScene");
    EXPECT_EQ(abandoned.dialogs(), (std::vector<std::string>{"BettingDialog"}));
    EXPECT_EQ(abandoned.node("chipsLabel").text, "66K");
    // Abandoned for good: the next press goes straight to the stakes.
    const auto after = play(
        "wait-for home 600\nwait 40\ntap-node rewardCloseButton\nwait 30\n"
        "tap-node playCasinoButton\nwait 30\n");
    EXPECT_EQ(after.dialogs(), (std::vector<std::string>{"BettingDialog"}));
}

}  // namespace
}  // namespace lanterra
