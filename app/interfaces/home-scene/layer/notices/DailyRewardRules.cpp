/*
 * Pure arithmetic on the times passed in: whether a reward is due, how large it is and how long
 * the wait still lasts. No state is kept, so the caller supplies both the clock and the stored
 * times.
 */
#include "app/interfaces/home-scene/layer/notices/DailyRewardRules.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace lanterra {

bool DailyRewardRules::isDue(bool firstReward, long long now, long long lastClaim) {
    return firstReward || now - lastClaim >= Day || isUntrusted(now, lastClaim);
}

bool DailyRewardRules::breaksStreak(long long now, long long lastClaim) {
    return now - lastClaim >= StreakBreak || isUntrusted(now, lastClaim);
}

int DailyRewardRules::reward(long long now, long long lastClaim, long long streakStart) {
    if (breaksStreak(now, lastClaim))
        return BaseReward;
    // Part days are cut from each span separately: a claim one day after the last, in a streak
    // begun three days before that, gives 1 + 3 = 4 days and a reward of 70000.
    const long long days = std::max(0LL, (now - lastClaim) / Day + (lastClaim - streakStart) / Day);
    const long long amount = BaseReward + StreakBonusPerDay * days;
    return static_cast<int>(std::min<long long>(amount, std::numeric_limits<int>::max()));
}

std::string DailyRewardRules::timeLeft(long long now, long long lastClaim) {
    const long long remaining = lastClaim + Day - now;
    if (remaining <= 0 || isUntrusted(now, lastClaim))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", remaining / 3600, remaining / 60 % 60,
                  remaining % 60);
    return text;
}

}  // namespace lanterra
