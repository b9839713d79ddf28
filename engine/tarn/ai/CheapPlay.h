#pragma once
// The cheap play: what a plain player does without looking ahead.
// Leading: the play whose highest card is lowest, the longest on a tie.
// Answering: the play whose highest card is lowest, but twos and fours of a
// kind only on a two or with four cards or fewer left; otherwise a pass.
// It walks the moves on the stack, so a play-out can ask for it at every step.
#include "engine/tarn/State.h"

namespace engine::tarn {

Action cheapPlay(const State& state);

}  // namespace engine::tarn
