#pragma once
// How long a computer seat thinks: its waiting time paces the table, its
// thinking time is the search budget, both from the table's speed and the
// difficulty level.
#include <cstdint>

namespace engine::tarn {

struct SeatTiming {
    std::int64_t waiting = 0;   // milliseconds
    std::int64_t thinking = 0;  // milliseconds, never above the waiting time
};

// The share of the waiting time a level thinks for (level 1 is 0.06125);
// a level outside 1..5 is reported on the developer log and counts as 1.0.
double getDifficultyFactor(int level);

// speed: the product of the table's active speed multipliers (1.0 for none).
SeatTiming computeSeatTiming(double speed, int level);

}  // namespace engine::tarn
