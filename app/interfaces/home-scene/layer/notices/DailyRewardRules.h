#pragma once
// The arithmetic of the daily reward, on plain seconds since 1970.
//
// A reward is due one day after the last claim. Consecutive claims grow it
// by a bonus per day since the streak began; two days or more without a
// claim start a new streak. A clock set backwards never makes a reward due
// early (the time since the claim is then negative), and the streak bonus
// never turns negative, whatever the stored times say. A claim stored more
// than a day in the future was made with a clock set ahead: it is not
// trusted, so the reward is due again and a new streak begins, instead of
// the reward being locked until the clock catches up.
#include <string>

namespace lanterra {

struct DailyRewardRules {
    static constexpr long long Day = 86400;
    static constexpr long long StreakBreak = 2 * Day;
    static constexpr int BaseReward = 50000;
    static constexpr int StreakBonusPerDay = 5000;
    static constexpr int FreeChips = 10000;

    static bool isDue(bool firstReward, long long now, long long lastClaim);
    static bool isUntrusted(long long now, long long lastClaim) { return lastClaim - now > Day; }
    // Whether a claim now begins a new streak.
    static bool breaksStreak(long long now, long long lastClaim);
    static int reward(long long now, long long lastClaim, long long streakStart);
    // "HH:MM:SS" until the next reward; empty when it is due.
    static std::string timeLeft(long long now, long long lastClaim);
};

}  // namespace lanterra
