#pragma once
// Two simple players to measure the computer seats against; they are not
// part of the game.
#include "engine/tarn/State.h"

namespace engine::match {

// A uniformly random legal move of the seat to move.
tarn::Action randomMove(const tarn::State& state);

// Leading: the play whose highest card is lowest, the longest on a tie.
// Answering: the play whose highest card is lowest, but twos and fours of a
// kind only on a two or with four cards or fewer left; otherwise a pass.
tarn::Action greedyMove(const tarn::State& state);

}  // namespace engine::match
