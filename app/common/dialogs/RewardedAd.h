#pragma once
// Chips for an advertisement: a rewarded video when one is ready (it pays
// only when watched to the end), else an interstitial (which counts as
// watched once it closes), else a word that no advertisement is ready.
#include <functional>

namespace lanterra {

class RewardedAd {
public:
    // `waiting` (may be empty) shows (true) or hides (false) a waiting
    // indicator around the advertisement; `done` hears whether it was
    // watched. With nothing to show, the player is told so and `done` is not
    // called.
    static void offer(const std::function<void(bool)>& waiting,
                      const std::function<void(bool)>& done);
};

}  // namespace lanterra
