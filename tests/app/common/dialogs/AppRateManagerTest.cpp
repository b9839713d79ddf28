/*
 * Checks when the player is asked to rate the game and what each answer leaves in the store. The
 * rule itself takes answer, launches and elapsed seconds as plain arguments, so a table tests it
 * without a fixture. The other tests fix the game clock at a known second, record launches, move
 * the clock and ask isDue, which works from the stored values. Offering the prompt needs a store
 * page as well, so due and shown are tested apart. The last test presses the dialog's handlers and
 * reads the answer back.
 */
#include <gtest/gtest.h>

#include "app/common/dialogs/AppRateDialog.h"
#include "app/common/dialogs/AppRateManager.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/components/GameClock.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra::testing {
namespace {

// The clock and the stored rate time count in seconds, so a full day is 24 * Hour = 86400.
constexpr long long Hour = 3600;

// The rows stand on both sides of each limit: three launches, and 24 hours without an answer or 48
// after RemindLater. The limit itself counts as reached, so with 3 launches 86399 seconds is too
// early and 86400 is enough. Both conditions must hold: 100 hours do not make up for a launch that
// is lacking.
TEST(AppRateRuleTest, AnswerLaunchesAndTimeDecide) {
    struct Case {
        AppRate state;
        unsigned launches;
        long long elapsed;
        bool shown;
    };
    const Case cases[] = {
        {AppRate::NotAnswered, 3, 24 * Hour, true},
        {AppRate::NotAnswered, 3, 24 * Hour - 1, false},
        {AppRate::NotAnswered, 2, 100 * Hour, false},
        {AppRate::NotAnswered, 50, 24 * Hour, true},
        {AppRate::RemindLater, 3, 47 * Hour, false},
        {AppRate::RemindLater, 3, 48 * Hour, true},
        {AppRate::RemindLater, 2, 48 * Hour, false},
        {AppRate::Rated, 10, 1000 * Hour, false},
        {AppRate::Declined, 10, 1000 * Hour, false},
        // A clock set back leaves a negative wait: not yet.
        {AppRate::NotAnswered, 3, -5, false},
        // A stored number that is no answer.
        {static_cast<AppRate>(7), 10, 1000 * Hour, false},
    };
    for (const Case& c : cases) {
        // The answer is printed as its number, which also works for the row whose value is no
        // enumerator.
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.state) << " " << c.launches << " " << c.elapsed);
        EXPECT_EQ(AppRateManager::canShow(c.state, c.launches, c.elapsed), c.shown);
    }
}

// Puts the shared game clock at StartSecond after the base set-up, so launches recorded by a test
// carry a known time.
class AppRateManagerTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        clock_.set(StartSecond);
    }
    // The clock is a singleton that outlives the test, so it is reset before the next one can read
    // it.
    void TearDown() override {
        clock_.reset();
        DialogFixture::TearDown();
    }
    static constexpr long long StartSecond = 1'700'000'000;
    GameClock& clock_ = GameClock::getInstance();
};

TEST_F(AppRateManagerTest, ANewVersionStartsTheCountersAgain) {
    // These values would be due by themselves, with 9 launches and 1000 hours of the 48 needed. A
    // reset that forgot one of them would show in the checks below.
    gx::set<Data<DataKey::RateVersion>>(std::string("41"));
    gx::set<Data<DataKey::RateState>>(AppRate::RemindLater);
    gx::set<Data<DataKey::RateLaunchCount>>(9u);
    gx::set<Data<DataKey::RateTime>>(StartSecond - 1000 * Hour);

    // The version differs from the stored one, so the call clears the answer and the count, then
    // counts itself as launch 1 at the current second.
    AppRateManager::recordLaunch("42");
    EXPECT_EQ(gx::get<Data<DataKey::RateVersion>>(), "42");
    EXPECT_EQ(gx::get<Data<DataKey::RateState>>(), AppRate::NotAnswered);
    EXPECT_EQ(gx::get<Data<DataKey::RateLaunchCount>>(), 1u);
    EXPECT_EQ(gx::get<Data<DataKey::RateTime>>(), StartSecond);

    // Not before the third start, nor before a full day.
    clock_.advance(30 * Hour);
    // 30 hours are already enough, so only the launch count holds the prompt back, at 1 and then
    // at 2. Launches of the same version must leave the stored time alone, or the third would
    // start the day again.
    EXPECT_FALSE(AppRateManager::isDue());
    AppRateManager::recordLaunch("42");
    EXPECT_FALSE(AppRateManager::isDue());
    AppRateManager::recordLaunch("42");
    EXPECT_EQ(gx::get<Data<DataKey::RateLaunchCount>>(), 3u);
    EXPECT_TRUE(AppRateManager::isDue());
}

TEST_F(AppRateManagerTest, RemindLaterWaitsTwoDaysAndTheCountsSurviveARestart) {
    for (int i = 0; i < 3; ++i)
        AppRateManager::recordLaunch("42");
    AppRateManager::getInstance().setRate(AppRate::RemindLater);
    restart();
    // 47 hours are one short; the next hour lands exactly on the 48 that RemindLater asks for.
    clock_.advance(47 * Hour);
    EXPECT_FALSE(AppRateManager::isDue());
    clock_.advance(Hour);
    EXPECT_TRUE(AppRateManager::isDue());
}

TEST_F(AppRateManagerTest, RatingRecordsTheAnswerWithoutAStorePage) {
    // With no address there is no page to open, which leaves the stored answer as the thing to
    // check.
    ASSERT_TRUE(AppRateManager::getInstance().getStoreUrl().empty());
    AppRateManager::getInstance().setRate(AppRate::Rated);
    EXPECT_EQ(gx::get<Data<DataKey::RateState>>(), AppRate::Rated);
}

TEST_F(AppRateManagerTest, WithoutAStorePageThePromptIsNeverOffered) {
    auto& manager = AppRateManager::getInstance();
    ASSERT_TRUE(manager.getStoreUrl().empty());
    // The manager is a singleton and reports a second start, so it is initialised here only if an
    // earlier test has not done it.
    if (!manager.isInitialized())
        manager.initialize();
    for (int i = 0; i < 3; ++i)
        AppRateManager::recordLaunch("42");
    clock_.advance(30 * Hour);
    // Launches and time are shown to be sufficient first, so that the refusal below can be put
    // down to the absent store page.
    ASSERT_TRUE(AppRateManager::isDue());
    EXPECT_FALSE(manager.canShow());
    manager.tryShow();
    step(3);
    EXPECT_TRUE(stack().empty());
}

TEST_F(AppRateManagerTest, StartingTheManagerTwiceIsReportedAndCountsOnce) {
    auto& manager = AppRateManager::getInstance();
    if (!manager.isInitialized())
        manager.initialize();
    const unsigned launches = gx::get<Data<DataKey::RateLaunchCount>>();
    // Cleared here so that the count covers the second initialize alone. The unchanged launch
    // count then shows that the refused call recorded no launch.
    assertions_ = 0;
    manager.initialize();
    EXPECT_EQ(assertions_, 1);
    EXPECT_EQ(gx::get<Data<DataKey::RateLaunchCount>>(), launches);
}

TEST_F(AppRateManagerTest, TheDialogsButtonsStoreTheAnswerAndRatingThanksThePlayer) {
    struct Case {
        const char* button;
        void (AppRateDialog::*press)();
        AppRate stored;
        bool thanked;
    };
    const Case cases[] = {
        {"rate", &AppRateDialog::onRateButtonPressed, AppRate::Rated, true},
        {"remind", &AppRateDialog::onRemindButtonPressed, AppRate::RemindLater, false},
        {"decline", &AppRateDialog::onDeclineButtonPressed, AppRate::Declined, false},
        {"back key", &AppRateDialog::onBackButtonPressed, AppRate::NotAnswered, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The rows share one store. The back key is expected to write no answer, so its row would
        // otherwise see Declined from the row before.
        gx::set<Data<DataKey::RateState>>(AppRate::NotAnswered);
        auto* dialog = show(AppRateDialog::openNode());
        ASSERT_NE(dialog, nullptr);
        audio_.effects.clear();
        (dialog->*c.press)();
        // Gives the dialog frames to close and, after a rating, the thank-you dialog frames to
        // open.
        step(3);
        EXPECT_EQ(gx::get<Data<DataKey::RateState>>(), c.stored);
        EXPECT_EQ(audio_.effects, std::vector<SoundEffect>{SoundEffect::ButtonClick});
        auto* thanks = top<InfoDialog>();
        EXPECT_EQ(thanks != nullptr, c.thanked);
        EXPECT_EQ(top<AppRateDialog>(), nullptr);
        // The thank-you dialog is closed too, since the next row expects its own dialog to stand
        // alone on the stack.
        if (thanks != nullptr) {
            thanks->onLeftButtonPressed();
            step(3);
        }
        EXPECT_TRUE(stack().empty());
    }
    EXPECT_EQ(analytics_.screens.front(), "App rate dialog");
}

}  // namespace
}  // namespace lanterra::testing
