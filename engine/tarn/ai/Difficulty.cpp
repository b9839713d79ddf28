#include "engine/tarn/ai/Difficulty.h"

#include <algorithm>
#include <array>

#include "engine/core/DevLog.h"

namespace engine::tarn {

double getDifficultyFactor(int level) {
    static constexpr std::array<double, 5> factors{0.06125, 0.125, 0.5, 0.75, 1.0};
    if (level < 1 || level > 5) {
        engine::core::devlog::write("%s function:%s line:%d\n", __FILE__, __func__, __LINE__);
        return 1.0;
    }
    return factors[level - 1];
}

SeatTiming computeSeatTiming(double speed, int level) {
    SeatTiming timing;
    timing.waiting = static_cast<std::int64_t>(1000 * speed);
    timing.thinking = std::min(
        timing.waiting, static_cast<std::int64_t>(1000 * speed * getDifficultyFactor(level)));
    return timing;
}

}  // namespace engine::tarn
