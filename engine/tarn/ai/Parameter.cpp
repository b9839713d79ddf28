/*
 * Turns a level's search budget into worker settings, with the caller's thinking time as the
 * limit.
 */
#include "engine/tarn/ai/Parameter.h"

#include <algorithm>

#include "engine/tarn/ai/Difficulty.h"

namespace engine::tarn {

Parameter Parameter::forLevel(int level, std::int64_t milliseconds) {
    const SearchBudget budget = getSearchBudget(level);
    Parameter parameter;
    parameter.duration = std::max<std::int64_t>(milliseconds, 1);
    parameter.threadCount = std::min(kSearchThreads, budget.determinisations);
    // Level 4 has 8 determinisations: min(4, 8) gives 4 threads with 2 searches each.
    parameter.searchCount = budget.determinisations / parameter.threadCount;
    parameter.iterationCount = budget.iterations;
    parameter.style = budget.style;
    return parameter;
}

}  // namespace engine::tarn
