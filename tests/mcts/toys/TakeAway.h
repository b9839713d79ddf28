#pragma once
// A take-away game for tests: players in turn take 1..maxTake stones from one
// pile; whoever takes the last stone scores 1, everyone else 0. With two
// players the winning move leaves a multiple of maxTake + 1 stones.
// Play-outs draw from the search's shuffle generator, so a seeded test
// repeats exactly.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "mcts/ShuffleGenerator.h"
#include "mcts/StateProtocol.h"

namespace mcts::toys {

struct Take : ActionProtocol {
    Take() = default;
    explicit Take(unsigned count) : stones(count) {}

    void dump(std::ostream& out) const { out << "take " << stones; }
    std::uint64_t hash() const { return stones; }
    bool operator==(const Take& other) const { return stones == other.stones; }

    unsigned stones = 0;
};

class TakeAway : public StateProtocol<Take> {
public:
    TakeAway(unsigned pile, unsigned players, unsigned maxTake = 3)
        : pile_(pile), players_(players), maxTake_(maxTake), last_(players - 1) {}

    bool isTerminal() const { return pile_ == 0; }
    unsigned getLastPlayerIndex() const { return last_; }
    unsigned getNextPlayerIndex() const { return (last_ + 1) % players_; }
    unsigned getPlayerCount() const { return players_; }
    float getReward(unsigned player) const { return isTerminal() && player == last_ ? 1.0f : 0.0f; }
    unsigned getPile() const { return pile_; }

    std::vector<Take> getActions() const {
        std::vector<Take> actions;
        for (unsigned stones = 1; stones <= std::min(pile_, maxTake_); ++stones) {
            actions.push_back(Take(stones));
        }
        return actions;
    }
    Take getLastAction() const { return lastAction_; }

    void applyAction(const Take& take) {
        pile_ -= take.stones;
        last_ = getNextPlayerIndex();
        lastAction_ = take;
    }
    void applyRandomAction() {
        std::uniform_int_distribution<unsigned> stones(1, std::min(pile_, maxTake_));
        applyAction(Take(stones(ShuffleGenerator::get())));
    }

private:
    unsigned pile_;
    unsigned players_;
    unsigned maxTake_;
    unsigned last_;
    Take lastAction_;
};

static_assert(State<TakeAway>);

}  // namespace mcts::toys
