#pragma once
// Credits a play-out by each seat's own final reward, normalised into (0, 1):
// the value of seat i is Normalizer::normalize(reward(i)). Where the score is
// the sum of rewards over many games, this is what a player maximises; the
// lead over the best opponent (MaximizeRewardDifference) instead cares
// mostly about winning and hardly about second against last. Every node from
// the play-out's start up to, but excluding, the root gets the value of the
// seat that moved into it and one more visit; the root gets the visit only.
#include <cassert>

#include "mcts/NodeBase.h"

namespace mcts::backpropagation {

template <class N, class Normalizer>
struct MaximizeReward {
    using StateType = typename N::StateType;

    void update(N& node, const StateType& finalState) const {
        detail::NodeBase* current = &node;
        for (; !current->isRoot(); current = current->getParent()) {
            const unsigned player = current->getPlayerIndex();
            assert(player < finalState.getPlayerCount());
            current->addReward(
                Normalizer::normalize(static_cast<float>(finalState.getReward(player))));
            current->increaseVisitCount();
        }
        current->increaseVisitCount();
    }
};

}  // namespace mcts::backpropagation
