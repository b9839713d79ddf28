#pragma once
// A clock for tests whose time moves only when it is read: every now()
// advances it by `step` microseconds, so a search's time test is exact and
// never depends on how fast the machine is.
#include <chrono>
#include <cstdint>

namespace mcts::toys {

struct SteppingClock {
    using duration = std::chrono::microseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<SteppingClock>;
    static constexpr bool is_steady = true;

    static inline std::int64_t step = 0;   // microseconds added by every read
    static inline std::int64_t ticks = 0;  // microseconds since the epoch
    static inline unsigned reads = 0;      // how often now() was called

    static time_point now() {
        ticks += step;
        ++reads;
        return time_point(duration(ticks));
    }
    static void reset(std::int64_t microsecondsPerRead) {
        step = microsecondsPerRead;
        ticks = 0;
        reads = 0;
    }
};

}  // namespace mcts::toys
