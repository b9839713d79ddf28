#pragma once
// Credits a play-out by how far each seat finished ahead of its best
// opponent: for seat i, d = reward(i) - max over j != i of reward(j),
// normalised into (0, 1) (ApproxSigmoid by default). Every node from the
// play-out's start up to, but excluding, the root gets the value of the seat
// that moved into it and one more visit; the root gets the visit only.
// Seats beyond MaxPlayers are not supported and are refused.
#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "mcts/NodeBase.h"
#include "mcts/normalizer/ApproxSigmoid.h"

namespace mcts::backpropagation {

template <class N, class Normalizer = normalizer::ApproxSigmoid, unsigned MaxPlayers = 4>
struct MaximizeRewardDifference {
    using StateType = typename N::StateType;
    using Values = std::array<float, MaxPlayers>;

    void update(N& node, const StateType& finalState) const {
        const Values values = normalizedRewards(finalState);
        detail::NodeBase* current = &node;
        for (; !current->isRoot(); current = current->getParent()) {
            assert(current->getPlayerIndex() < finalState.getPlayerCount());
            current->addReward(values[current->getPlayerIndex()]);
            current->increaseVisitCount();
        }
        current->increaseVisitCount();
    }

    // The normalised value of every seat for one final state.
    static Values normalizedRewards(const StateType& finalState) {
        const unsigned playerCount = finalState.getPlayerCount();
        if (playerCount > MaxPlayers) {
            throw std::out_of_range("mcts::MaximizeRewardDifference: too many players");
        }
        Values rewards{};
        for (unsigned i = 0; i < playerCount; ++i) {
            rewards[i] = static_cast<float>(finalState.getReward(i));
        }
        Values values{};
        for (unsigned i = 0; i < playerCount; ++i) {
            float best = std::numeric_limits<float>::lowest();
            for (unsigned j = 0; j < playerCount; ++j) {
                if (j != i) {
                    best = std::max(best, rewards[j]);
                }
            }
            values[i] = Normalizer::normalize(rewards[i] - best);
        }
        return values;
    }
};

}  // namespace mcts::backpropagation
