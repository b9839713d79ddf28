#pragma once
// The one wall clock of the game: everything that counts days or waits for
// a moment (the daily reward, the rating prompt, absent timers of the save)
// reads it, so tests and scripted runs can move time without waiting.
//
// At first use it picks up two environment variables:
//   THIRTEEN_NOW=SECONDS           the clock stands still at that second since
//                                  1970 (a scripted run sees the same time on
//                                  every machine, however fast it runs)
//   THIRTEEN_CLOCK_OFFSET=SECONDS  added to the real time (may be negative)
// THIRTEEN_NOW wins when both are set; text that is not a whole number is
// reported and ignored.
#include <chrono>
#include <functional>

namespace lanterra {

class GameClock {
public:
    using Source = std::function<long long()>;

    static GameClock& getInstance();

    // Whole seconds since 1970.
    long long now() const;

    // Tests: pin the clock to one second (it stays there until moved).
    void set(long long seconds);
    void advance(long long seconds);
    // Back to the real time plus the environment's offset.
    void reset();

private:
    GameClock();

    long long offset_ = 0;
    bool pinned_ = false;
    long long pinnedAt_ = 0;
};

}  // namespace lanterra
