/*
 * Picks a move for the seat to move, either at random or by cheapPlay.
 */
#include "engine/match/Yardsticks.h"

#include "engine/core/Random.h"
#include "engine/tarn/ai/CheapPlay.h"

namespace engine::match {

using tarn::Action;

Action randomMove(const tarn::State& state) {
    const auto moves = state.getLegalMoves(state.getNextPlayerIndex());
    // Passing on an empty list also keeps size() - 1 below from wrapping round.
    if (moves.empty())
        return Action::createPassAction();
    auto& generator = core::random::threadGenerator();
    return moves[core::random::uniform(generator, 0, static_cast<std::uint32_t>(moves.size() - 1))];
}

Action greedyMove(const tarn::State& state) {
    return tarn::cheapPlay(state);
}

}  // namespace engine::match
