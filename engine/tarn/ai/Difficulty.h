#pragma once
// How strong and how slow a computer seat is. Its waiting time paces the
// table and its thinking time bounds the search, both from the table's speed
// and the difficulty level; its strength comes from the level's search
// budget alone: a number of determinisations and of iterations per search,
// the same on every machine.
#include <cstdint>

#include "engine/tarn/ai/Parameter.h"

namespace engine::tarn {

inline constexpr int kLowestLevel = 1;
inline constexpr int kStrongestTimedLevel = 5;  // the highest level with a factor of its own
inline constexpr int kExpertLevel = 6;          // beyond the timed levels: a flat search
inline constexpr int kHighestLevel =
    kExpertLevel;  // every level lies in kLowestLevel..kHighestLevel
inline constexpr std::uint32_t kSearchThreads = 4;

struct SeatTiming {
    std::int64_t waiting = 0;   // milliseconds
    std::int64_t thinking = 0;  // milliseconds, never above the waiting time
};

struct SearchBudget {
    std::uint32_t determinisations = 1;  // independent re-deals voted on, a multiple of the threads
    std::uint32_t iterations = 30;       // per search
    SearchStyle style = SearchStyle::Classic;
};

// The share of the waiting time a level thinks for (level 1 is 0.06125; the
// expert thinks as long as level 5); a level outside 1..6 is reported on the
// developer log and counts as 1.0.
double getDifficultyFactor(int level);

// A level outside 1..6 searches as level 5.
SearchBudget getSearchBudget(int level);

// speed: the product of the table's active speed multipliers (1.0 for none).
SeatTiming computeSeatTiming(double speed, int level);

}  // namespace engine::tarn
