#pragma once
// The table's hint: the move the level-5 search would make for the seat to
// move, under the deal's own rules. The search runs off the main thread like
// a computer seat's, and the table asks once a frame, without waiting,
// whether the answer is there. An answer belongs to the turn it was asked
// on, so asking again on the same turn gives the same cards, and a search
// left behind by a move is let run out unseen instead of being waited for.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/GenericAi.h"
#include "engine/tarn/State.h"
#include "engine/tarn/ai/Parameter.h"

namespace lanterra {

class HintAdvisor {
public:
    static constexpr int Level = 5;

    // The search a hint runs within `milliseconds`.
    static engine::tarn::Parameter parameter(std::int64_t milliseconds);
    // What sets one turn apart from every other of the match: the hands'
    // sizes and the mover's cards, the cards to beat and the seat to move.
    static std::uint64_t describeTurn(const engine::tarn::State& state);

    // Starts the search for this turn unless it runs or has answered.
    void ask(const engine::tarn::State& state, std::int64_t milliseconds);
    // The answer for this turn once it is there.
    std::optional<engine::tarn::Action> answer(const engine::tarn::State& state);
    bool isAsked(const engine::tarn::State& state) const;

private:
    using Search = engine::core::GenericAi<engine::tarn::State>;

    void collect();

    std::unique_ptr<Search> search_;
    std::uint64_t searchedTurn_ = 0;
    std::optional<engine::tarn::Action> answer_;
    std::uint64_t answeredTurn_ = 0;
};

}  // namespace lanterra
