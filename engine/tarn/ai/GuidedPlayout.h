#pragma once
// A play-out that plays like a practised player instead of at random: at
// every step the seat to move makes the shedding play, and one step in
// kRandomShare makes a uniformly random legal move instead, so the play-outs
// from one node still differ. Uniform play-outs waste twos and bombs and break
// pairs as often as they keep them, which makes a hand's prospects look more
// alike than they are; shedding play-outs are closer to how a deal really
// ends, at about the cost of a random move (one walk over the moves).
#include <cstdint>

#include "engine/tarn/State.h"

namespace engine::tarn {

struct GuidedPlayout {
    // One step in this many is random.
    static constexpr std::uint32_t kRandomShare = 4;

    State play(const State& start) const;
};

}  // namespace engine::tarn
