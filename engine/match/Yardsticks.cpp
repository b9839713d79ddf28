#include "engine/match/Yardsticks.h"

#include <optional>

#include "engine/core/Random.h"

namespace engine::match {

using tarn::Action;
using tarn::CardCollection;
using tarn::Checker;

Action randomMove(const tarn::State& state) {
    const auto moves = state.getLegalMoves(state.getNextPlayerIndex());
    if (moves.empty())
        return Action::createPassAction();
    auto& generator = core::random::threadGenerator();
    return moves[core::random::uniform(generator, 0, static_cast<std::uint32_t>(moves.size() - 1))];
}

namespace {

bool spendsSpecialCards(CardCollection play) {
    return play.twoCount() > 0 || Checker::isBomb(play);
}

// Lower highest card first; on a tie the longer play.
bool isBetterCheapPlay(CardCollection a, CardCollection b) {
    if (a.highest().id != b.highest().id)
        return a.highest().id < b.highest().id;
    return a.size() > b.size();
}

}  // namespace

Action greedyMove(const tarn::State& state) {
    const unsigned seat = state.getNextPlayerIndex();
    const CardCollection table = state.getWinningCollection();
    const bool mayUseSpecials = table.twoCount() > 0 || state.getCollection(seat).size() <= 4;
    std::optional<CardCollection> best;
    for (const Action& move : state.getLegalMoves(seat)) {
        const CardCollection play = move.getCollection();
        if (play.empty())
            continue;
        if (!table.empty() && spendsSpecialCards(play) && !mayUseSpecials)
            continue;
        if (!best || isBetterCheapPlay(play, *best))
            best = play;
    }
    return best ? Action::createPlayAction(*best) : Action::createPassAction();
}

}  // namespace engine::match
