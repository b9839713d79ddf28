#pragma once
// Free chips paid by an advertisement, offered by the home screen and the
// daily reward dialog alike: a rewarded video when there is one, else an
// interstitial (which counts as watched once it closes), else a word that
// no advertisement is available. Only a video watched to the end pays.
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
