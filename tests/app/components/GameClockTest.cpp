/*
 * Tests the game's own clock, which can be pinned, moved by hand, or steered by two environment
 * variables. The variables take effect when the clock is reset, so a test sets them first, calls
 * reset() and then reads now(). Timers that the save does not hold yet are checked to read this
 * clock too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/components/DataKey.h"
#include "app/components/GameClock.h"
#include "gx/data/Data.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra {
namespace {

class GameClockTest : public testing::StoreFixture {
protected:
    void TearDown() override {
        // The environment and the clock are shared by the whole process. The variables are removed
        // before the reset, because a reset reads them and would carry them into the next test.
        unsetenv("THIRTEEN_NOW");
        unsetenv("THIRTEEN_CLOCK_OFFSET");
        clock_.reset();
    }
    static long long realNow() { return static_cast<long long>(std::time(nullptr)); }

    GameClock& clock_ = GameClock::getInstance();
};

TEST_F(GameClockTest, PinnedClockMovesOnlyWhenTold) {
    clock_.set(1'000'000);
    EXPECT_EQ(clock_.now(), 1'000'000);
    clock_.advance(86400);
    EXPECT_EQ(clock_.now(), 1'086'400);
    // Goes back further than the day just added: 1,086,400 - 90,000 = 996,400, which is before the
    // pinned start.
    clock_.advance(-90000);
    EXPECT_EQ(clock_.now(), 996'400);
}

TEST_F(GameClockTest, AbsentTimersOfTheSaveReadTheGameClock) {
    restart();
    clock_.set(1'700'000'000);
    // A new save holds none of these three times, so each falls back to the current time, which is
    // the pinned one.
    EXPECT_EQ(gx::get<Data<DataKey::LastRewardTime>>(), 1'700'000'000);
    EXPECT_EQ(gx::get<Data<DataKey::RewardStreakStart>>(), 1'700'000'000);
    EXPECT_EQ(gx::get<Data<DataKey::RateTime>>(), 1'700'000'000);
}

TEST_F(GameClockTest, EnvironmentMovesTheClock) {
    struct Row {
        const char* now;
        const char* offset;
        bool absolute;  // expected is the time itself, not an offset from the real time
        long long expected;
    };
    const Row rows[] = {
        {nullptr, "86400", false, 86400},
        {nullptr, "-172800", false, -172800},
        {"2000000000", nullptr, true, 2'000'000'000},
        {"2000000000", "86400", true, 2'000'000'000},  // an absolute time wins
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.now ? row.now : "-") + " / " +
                     (row.offset ? row.offset : "-"));
        // Both variables are set or removed for every row, so nothing is left over from the row
        // before.
        row.now ? setenv("THIRTEEN_NOW", row.now, 1) : unsetenv("THIRTEEN_NOW");
        row.offset ? setenv("THIRTEEN_CLOCK_OFFSET", row.offset, 1)
                   : unsetenv("THIRTEEN_CLOCK_OFFSET");
        clock_.reset();
        // An absolute time must match exactly. An offset is measured against the real time, which
        // is read separately and may have moved on, hence the two seconds of tolerance.
        if (row.absolute)
            EXPECT_EQ(clock_.now(), row.expected);
        else
            EXPECT_NEAR(clock_.now() - realNow(), row.expected, 2);
    }
}

TEST_F(GameClockTest, BadEnvironmentIsReportedAndIgnored) {
    struct Row {
        const char* variable;
        const char* text;
        const char* reason;
    };
    // Two of these begin with a usable number: reading only the leading digits would take 86400s
    // as 86400 and 1e9 as 1. The whole text has to be valid.
    const Row rows[] = {
        {"THIRTEEN_CLOCK_OFFSET", "one day", "not a number"},
        {"THIRTEEN_CLOCK_OFFSET", "86400s", "trailing unit"},
        {"THIRTEEN_NOW", "1e9", "not a whole number"},
        {"THIRTEEN_NOW", "99999999999999999999999", "out of range"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        // Emptied for each row, so a variable's name found below comes from this row's report.
        lastLog_.clear();
        setenv(row.variable, row.text, 1);
        clock_.reset();
        unsetenv(row.variable);
        EXPECT_NEAR(clock_.now(), realNow(), 2);
        EXPECT_NE(lastLog_.find(row.variable), std::string::npos) << lastLog_;
    }
}

}  // namespace
}  // namespace lanterra
