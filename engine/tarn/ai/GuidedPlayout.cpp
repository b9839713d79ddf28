/*
 * Plays a copy of the given state to its end and returns that final state, leaving the start
 * untouched.
 */
#include "engine/tarn/ai/GuidedPlayout.h"

#include "engine/core/Random.h"
#include "engine/tarn/ai/SheddingPlay.h"

namespace engine::tarn {

State GuidedPlayout::play(const State& start) const {
    State state = start;
    // RandomizedNodeCreator reseeds this generator under a search seed, making play-outs
    // repeatable.
    auto& generator = core::random::threadGenerator();
    while (!state.isTerminal()) {
        if (generator.below(kRandomShare) == 0) {
            state.playRandomMove(state.getNextPlayerIndex(), generator);
        } else {
            state.applyAction(sheddingPlay(state));
        }
    }
    return state;
}

}  // namespace engine::tarn
