#pragma once
#include <cstdint>
#include <ostream>

#include "engine/tarn/Types.h"
#include "mcts/StateProtocol.h"

namespace engine::tarn {

// One move: the cards played, or none for a pass.
class Action : public mcts::ActionProtocol {
public:
    constexpr Action() = default;
    constexpr explicit Action(CardCollection cards) : cards_(cards) {}
    static constexpr Action createPassAction() { return Action{}; }
    static constexpr Action createPlayAction(CardCollection cards) { return Action{cards}; }

    constexpr bool isPass() const { return cards_.empty(); }
    constexpr CardCollection getCollection() const { return cards_; }
    // Two actions are the same move exactly when their hashes are equal.
    constexpr std::uint64_t hash() const { return cards_.mask; }
    void dump(std::ostream& out) const;

    constexpr bool operator==(const Action&) const = default;

private:
    CardCollection cards_;
};

std::ostream& operator<<(std::ostream& out, const Action& action);

}  // namespace engine::tarn
