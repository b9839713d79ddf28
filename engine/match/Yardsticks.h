#pragma once
// Two simple players to measure the computer seats against; they are not
// part of the game.
#include "engine/tarn/State.h"

namespace engine::match {

// A uniformly random legal move of the seat to move.
tarn::Action randomMove(const tarn::State& state);

// The cheap play (engine/tarn/ai/CheapPlay.h), which never looks ahead.
tarn::Action greedyMove(const tarn::State& state);

}  // namespace engine::match
