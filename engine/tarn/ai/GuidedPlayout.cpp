#include "engine/tarn/ai/GuidedPlayout.h"

#include "engine/core/Random.h"
#include "engine/tarn/ai/SheddingPlay.h"

namespace engine::tarn {

State GuidedPlayout::play(const State& start) const {
    State state = start;
    auto& generator = core::random::threadGenerator();
    while (!state.isTerminal()) {
        if (core::random::uniform(generator, 0, kRandomShare - 1) == 0) {
            state.playRandomMove();
        } else {
            state.applyAction(sheddingPlay(state));
        }
    }
    return state;
}

}  // namespace engine::tarn
