/*
 * Pins down the daily reward arithmetic: how much a claim pays, when the next is due, what the
 * countdown reads and when a stored claim is too far ahead to count. The rules take the current
 * time as an argument, so each row is plain arithmetic around one fixed claim time and needs no
 * clock.
 */
#include <gtest/gtest.h>

#include "app/interfaces/home-scene/layer/notices/DailyRewardRules.h"

namespace lanterra {
namespace {

constexpr long long Day = DailyRewardRules::Day;
constexpr long long Hour = 3600;
constexpr long long T = 1'800'000'000;  // a claim

TEST(DailyRewardRulesTest, Rewards) {
    struct Row {
        const char* what;
        long long now;
        long long lastClaim;
        long long streakStart;
        int reward;
    };
    // The rows fit 50000 plus 5000 for each whole day from the streak's start to now. In the
    // third, 3 days and 25 hours make 4 whole days: 50000 + 4 * 5000 = 70000. Two full days after
    // the last claim the streak is lost, however long it was.
    const Row rows[] = {
        {"first claim: both timers read now", T, T, T, 50000},
        {"the next day", T + Day, T, T, 55000},
        {"25 hours on, streak begun 3 days before", T + 25 * Hour, T, T - 3 * Day, 70000},
        {"just under two days", T + 2 * Day - 1, T, T - Day, 60000},
        {"49 hours on: a new streak", T + 49 * Hour, T, T - 5 * Day, 50000},
        {"exactly two days on: a new streak", T + 2 * Day, T, T - 5 * Day, 50000},
        {"a month of daily claims", T + Day, T, T - 29 * Day, 200000},
        {"streak start after the claim (edited save)", T + Day, T, T + 10 * Day, 50000},
        {"clock far behind the claim", T - 30 * Day, T, T, 50000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DailyRewardRules::reward(row.now, row.lastClaim, row.streakStart), row.reward);
    }
}

TEST(DailyRewardRulesTest, WhenARewardIsDue) {
    struct Row {
        const char* what;
        bool first;
        long long now;
        bool due;
    };
    // The last claim is T in every row. The final row works out to T itself: with the clock set
    // back, the wait still runs until T + Day.
    const Row rows[] = {
        {"never claimed", true, T, true},
        {"just claimed", false, T, false},
        {"one second short of a day", false, T + Day - 1, false},
        {"exactly a day", false, T + Day, true},
        {"clock set back a day", false, T - Day, false},
        {"clock set back, then a day passes", false, T - Day + Day, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DailyRewardRules::isDue(row.first, row.now, T), row.due);
    }
}

TEST(DailyRewardRulesTest, Countdown) {
    struct Row {
        long long sinceClaim;
        const char* text;
    };
    // The text is a day minus the time since the claim: 61 seconds short of a day gives
    // "00:01:01". It is empty once the day is up, and hours run past 24 without wrapping.
    const Row rows[] = {
        {1, "23:59:59"}, {0, "24:00:00"}, {Day - 61, "00:01:01"}, {Day - 1, "00:00:01"},
        {Day, ""},       {Day + 5, ""},   {-Day, "48:00:00"},  // a clock set backwards: more than a
                                                               // day to wait
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sinceClaim);
        EXPECT_EQ(DailyRewardRules::timeLeft(T + row.sinceClaim, T), row.text);
    }
}

// A claim made with the clock set ahead, seen at the real date.
TEST(DailyRewardRulesTest, AClaimStoredMoreThanADayAheadIsNotTrusted) {
    struct Row {
        const char* what;
        long long claimAhead;
        bool trusted;
    };
    const Row rows[] = {
        {"a year ahead", 365 * Day, false},
        {"a day and a second ahead", Day + 1, false},
        {"exactly a day ahead (a clock set back a day)", Day, true},
        {"an hour ahead", Hour, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const long long claim = T + row.claimAhead;
        // The three rules must agree: a claim that is not trusted is due again, breaks the streak
        // and shows no countdown.
        EXPECT_EQ(DailyRewardRules::isDue(false, T, claim), !row.trusted);
        EXPECT_EQ(DailyRewardRules::breaksStreak(T, claim), !row.trusted);
        EXPECT_EQ(DailyRewardRules::timeLeft(T, claim).empty(), !row.trusted);
        if (!row.trusted) {
            // Even with the claim as its own streak start, the player begins again at the base
            // reward.
            EXPECT_EQ(DailyRewardRules::reward(T, claim, claim), DailyRewardRules::BaseReward);
        }
    }
}

}  // namespace
}  // namespace lanterra
