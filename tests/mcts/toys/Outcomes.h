/*
 * The whole position is one index, chosen_, which stays at kNone until applyAction stores the
 * pick. Turn order, rewards, the list of actions and the end of the game all follow from it and
 * from the table filled by the constructor.
 */
#pragma once
// A one-move game for tests: the mover picks one of up to four outcomes, and
// each outcome fixes every player's reward. With no outcome the root is
// already terminal.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <vector>

#include "mcts/ShuffleGenerator.h"
#include "mcts/StateProtocol.h"

namespace mcts::toys {

struct Pick : ActionProtocol {
    Pick() = default;
    explicit Pick(unsigned index) : outcome(index) {}

    void dump(std::ostream& out) const { out << "pick " << outcome; }
    bool operator==(const Pick& other) const { return outcome == other.outcome; }

    unsigned outcome = 0;
};

class Outcomes : public StateProtocol<Pick> {
public:
    using Rewards = std::array<float, 4>;
    // The largest unsigned value, which can never be an index into four outcomes.
    static constexpr unsigned kNone = ~0u;

    Outcomes(unsigned players, std::initializer_list<Rewards> outcomes) : players_(players) {
        // The list may hold at most four rows, the size of outcomes_.
        for (const Rewards& rewards : outcomes) {
            outcomes_[count_++] = rewards;
        }
    }

    bool isTerminal() const { return chosen_ != kNone || count_ == 0; }
    // Before the move the last player counts as the mover, so that player 0 is next. Afterwards
    // player 0 has moved and 1 % players_ is next: 1 of two players, but 0 again when playing
    // alone.
    unsigned getLastPlayerIndex() const { return chosen_ == kNone ? players_ - 1 : 0; }
    unsigned getNextPlayerIndex() const { return chosen_ == kNone ? 0 : 1 % players_; }
    unsigned getPlayerCount() const { return players_; }
    float getReward(unsigned player) const {
        return chosen_ == kNone ? 0.0f : outcomes_[chosen_][player];
    }

    std::vector<Pick> getActions() const {
        std::vector<Pick> actions;
        // A finished game has no actions, even though count_ is still above zero.
        for (unsigned i = 0; !isTerminal() && i < count_; ++i) {
            actions.push_back(Pick(i));
        }
        return actions;
    }
    Pick getLastAction() const { return Pick(chosen_); }

    void applyAction(const Pick& pick) { chosen_ = pick.outcome; }
    void applyRandomAction() {
        // Needs at least one outcome: with none, count_ - 1 would wrap round to the largest
        // unsigned value.
        applyAction(
            Pick(std::uniform_int_distribution<unsigned>(0, count_ - 1)(ShuffleGenerator::get())));
    }

private:
    unsigned players_;
    unsigned count_ = 0;
    unsigned chosen_ = kNone;
    std::array<Rewards, 4> outcomes_{};
};

static_assert(State<Outcomes>);

}  // namespace mcts::toys
