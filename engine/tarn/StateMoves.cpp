/*
 * Lists moves by running findMoves with a callback that collects each action, in pruned or
 * complete mode.
 */
#include "engine/tarn/State.h"

namespace engine::tarn {

std::vector<Action> State::getLegalMoves(unsigned seat) const {
    std::vector<Action> moves;
    if (seat != nextPlayer_ || seat >= kPlayerCount || isOver())
        return moves;
    findMoves<find_optimized_tag>(seat,
                                  [&moves](const Action& action) { moves.push_back(action); });
    return moves;
}

std::vector<Action> State::getPossibleMoves(unsigned seat) const {
    std::vector<Action> moves;
    // Only the seat index is checked, so a seat out of turn is searched too.
    if (seat >= kPlayerCount)
        return moves;
    findMoves<find_all_tag>(seat, [&moves](const Action& action) { moves.push_back(action); });
    return moves;
}

}  // namespace engine::tarn
