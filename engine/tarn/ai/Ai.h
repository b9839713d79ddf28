#pragma once
#include <optional>
#include <vector>

#include "engine/core/GenericAi.h"
#include "engine/tarn/State.h"
#include "engine/tarn/ai/Parameter.h"
#include "mcts/SearchFigures.h"

namespace engine::tarn {

// A computation choosing the seat to move's move: the majority of
// threadCount × searchCount determinised searches run on threadCount workers.
core::GenericAi<State> createAi(const Parameter& parameter);

// The same search run here and now, reporting every search's figures. A seat
// with a single legal move (a pass, most often) does not search: the move is
// returned and no figures are reported.
Action searchMove(const State& state, const Parameter& parameter,
                  std::vector<mcts::SearchFigures<Action>>* figures = nullptr);

// The seat to move's move when it has exactly one; nothing otherwise.
std::optional<Action> onlyMove(const State& state);

}  // namespace engine::tarn
