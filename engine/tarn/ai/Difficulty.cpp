#include "engine/tarn/ai/Difficulty.h"

#include <algorithm>
#include <array>

#include "engine/core/DevLog.h"

namespace engine::tarn {

namespace {
bool isLevel(int level) {
    return level >= kLowestLevel && level <= kHighestLevel;
}
}  // namespace

double getDifficultyFactor(int level) {
    static constexpr std::array<double, kHighestLevel> factors{0.06125, 0.125, 0.5, 0.75, 1.0, 1.0};
    if (!isLevel(level)) {
        engine::core::devlog::write("%s function:%s line:%d\n", __FILE__, __func__, __LINE__);
        return 1.0;
    }
    return factors[level - 1];
}

// Measured against the greedy yardstick (casino, seats rotated): 4 × 30
// iterations plays about level with it, and strength then rises with the
// budget until about 16 × 1000, past which more search no longer shows. The
// levels below spread over that rise, each spending about three times what
// the one below does. Deeper trees over the same re-dealt worlds grow weaker
// again: they learn to play against hands the seat cannot know. The expert's
// flat search has no such ceiling (see SearchStyle) and still gains with more
// worlds: against three greedy seats 16 worlds of 4 play-outs a move win
// +0.89 a deal, 32 × 8 +1.03, 64 worlds of 300 iterations +1.13. 512 worlds
// of 300 cost about one CPU-second a move: BM_Decision measured 0.95 to 1.1 s
// of CPU and 0.45 to 0.54 s on the wall on four threads, on a busy machine
// where the 500 ms thinking time cut the searches to 83-94 % of their cap.
SearchBudget getSearchBudget(int level) {
    static constexpr std::array<SearchBudget, kHighestLevel> budgets{{
        {4, 30, SearchStyle::Classic},
        {4, 90, SearchStyle::Classic},
        {4, 300, SearchStyle::Classic},
        {8, 600, SearchStyle::Classic},
        {16, 1000, SearchStyle::Classic},
        {512, 300, SearchStyle::Expert},
    }};
    return budgets[(isLevel(level) ? level : kStrongestTimedLevel) - 1];
}

SeatTiming computeSeatTiming(double speed, int level) {
    SeatTiming timing;
    timing.waiting = static_cast<std::int64_t>(1000 * speed);
    timing.thinking = std::min(
        timing.waiting, static_cast<std::int64_t>(1000 * speed * getDifficultyFactor(level)));
    return timing;
}

}  // namespace engine::tarn
