#pragma once
// Free chips paid by an advertisement (RewardedAd), offered by the home
// screen and the daily reward dialog alike.
#include <functional>

namespace lanterra {

class FreeChips {
public:
    static constexpr long long Amount = 10000;

    // `waiting` (may be empty) shows or hides a waiting indicator while the
    // advertisement runs.
    static void offer(const std::function<void(bool)>& waiting = {});
    // Adds the chips and says so.
    static void grant();
};

}  // namespace lanterra
