#pragma once
#include <vector>

#include "engine/core/GenericAi.h"
#include "engine/tarn/State.h"
#include "engine/tarn/ai/Parameter.h"
#include "mcts/SearchFigures.h"

namespace engine::tarn {

// A computation choosing the seat to move's move: the majority of
// threadCount × searchCount determinised searches run on threadCount workers.
core::GenericAi<State> createAi(const Parameter& parameter);

// The same search run here and now, reporting every search's figures.
Action searchMove(const State& state, const Parameter& parameter,
                  std::vector<mcts::SearchFigures<Action>>* figures = nullptr);

}  // namespace engine::tarn
