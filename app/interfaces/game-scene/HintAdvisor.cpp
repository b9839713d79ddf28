/*
 * Runs one hint search at a time and keeps its latest answer, each tagged with a number computed
 * from the turn it belongs to. ask starts the search, collect moves a finished result into the
 * answer, and answer hands it out only if its tag equals that of the state given.
 */
#include "app/interfaces/game-scene/HintAdvisor.h"

#include "engine/tarn/ai/Ai.h"

namespace lanterra {

using engine::tarn::Action;
using engine::tarn::State;

engine::tarn::Parameter HintAdvisor::parameter(std::int64_t milliseconds) {
    return engine::tarn::Parameter::forLevel(Level, milliseconds);
}

std::uint64_t HintAdvisor::describeTurn(const State& state) {
    std::uint64_t sizes = 0;
    // Each seat takes four bits, enough for 13 cards: sizes 13 and then 12 give 13 * 16 + 12 =
    // 220.
    for (unsigned seat = 0; seat < engine::tarn::kPlayerCount; ++seat)
        sizes = sizes * 16 + state.getCollection(seat).size();
    const std::uint64_t mover = state.getCollection(state.getNextPlayerIndex()).mask;
    // Unsigned arithmetic wraps, so the overflow here is well defined. The factor 4 frees the two
    // lowest bits for the seat to move.
    return (sizes ^ (state.getWinningCollection().mask << 16) ^ (mover * 0x9E3779B97F4A7C15ull)) *
               4 +
           state.getNextPlayerIndex();
}

void HintAdvisor::collect() {
    if (!search_)
        return;
    if (auto move = search_->getComputedMove()) {
        answer_ = *move;
        // The tag is that of the searched turn, not of the current one, so a late result cannot
        // pass for this turn's answer.
        answeredTurn_ = searchedTurn_;
        search_.reset();
    }
}

bool HintAdvisor::isAsked(const State& state) const {
    const std::uint64_t turn = describeTurn(state);
    return (answer_ && answeredTurn_ == turn) || (search_ && searchedTurn_ == turn);
}

void HintAdvisor::ask(const State& state, std::int64_t milliseconds) {
    // Collecting first frees a search that has finished, which would otherwise block the new one
    // below.
    collect();
    // A search of another turn still running is not waited for: its answer
    // comes in later and is simply not this turn's.
    if (isAsked(state) || search_ || state.isOver())
        return;
    // A forced move is stored as the answer at once, without a search.
    if (auto only = engine::tarn::onlyMove(state)) {
        answer_ = *only;
        answeredTurn_ = describeTurn(state);
        return;
    }
    search_ = std::make_unique<Search>(engine::tarn::createAi(parameter(milliseconds)));
    searchedTurn_ = describeTurn(state);
    search_->computeMove(state);
}

std::optional<Action> HintAdvisor::answer(const State& state) {
    collect();
    if (answer_ && answeredTurn_ == describeTurn(state))
        return answer_;
    return std::nullopt;
}

}  // namespace lanterra
