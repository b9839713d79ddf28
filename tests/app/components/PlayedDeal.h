#pragma once
// A seeded deal played to its end with random moves, as the steps the table's
// history holds: the dealt state first, one more after each move.
#include <vector>

#include "app/components/DealRecord.h"
#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"

namespace lanterra::testing {

inline std::vector<engine::tarn::State> playedSteps(
    unsigned long long seed, engine::tarn::PointMode mode = engine::tarn::PointMode::Casino,
    const engine::tarn::Rules& rules = {}) {
    engine::core::random::injectSeed(seed);
    std::vector<engine::tarn::State> steps{engine::tarn::StateBuilder(mode, rules).build()};
    while (!steps.back().isOver()) {
        steps.push_back(steps.back());
        steps.back().playRandomMove();
    }
    return steps;
}

inline DealRecord playedRecord(unsigned long long seed, long long time = 0,
                               engine::tarn::PointMode mode = engine::tarn::PointMode::Casino,
                               const engine::tarn::Rules& rules = {}) {
    const auto steps = playedSteps(seed, mode, rules);
    std::vector<const engine::tarn::State*> pointers;
    for (const auto& step : steps)
        pointers.push_back(&step);
    return *DealRecord::fromSteps(pointers, time);
}

}  // namespace lanterra::testing
