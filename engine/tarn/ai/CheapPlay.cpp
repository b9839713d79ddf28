/*
 * Picks a move in a single walk over the seat's legal moves, holding only the best play so far; if
 * no candidate survives the filter, the result is a pass.
 */
#include "engine/tarn/ai/CheapPlay.h"

namespace engine::tarn {

namespace {

// Lower highest card first; on a tie the longer play.
bool isBetterCheapPlay(CardCollection a, CardCollection b) {
    // Ids are rank * 4 + suit, so suit breaks rank ties: a pair topped by id 9 beats a single of
    // id 10.
    if (a.highest().id != b.highest().id)
        return a.highest().id < b.highest().id;
    return a.size() > b.size();
}

}  // namespace

Action cheapPlay(const State& state) {
    const unsigned seat = state.getNextPlayerIndex();
    // kNoPlayer fails this range test too, so no hand is looked up for it.
    if (seat >= kPlayerCount || state.isOver())
        return Action::createPassAction();
    const CardCollection table = state.getWinningCollection();
    const bool mayUseSpecials = table.twoCount() > 0 || state.getCollection(seat).size() <= 4;
    CardCollection best;
    state.findMoves<find_optimized_tag>(seat, [&](const Action& move) {
        const CardCollection play = move.getCollection();
        if (play.empty())
            return;
        if (!table.empty() && Checker::spendsSpecialCards(play, state.getRules().set) &&
            !mayUseSpecials)
            return;
        if (best.empty() || isBetterCheapPlay(play, best))
            best = play;
    });
    return best.empty() ? Action::createPassAction() : Action::createPlayAction(best);
}

}  // namespace engine::tarn
