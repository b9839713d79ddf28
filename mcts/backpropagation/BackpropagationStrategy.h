#pragma once
// What credits a finished play-out to the nodes it passed through: given the
// node where the play-out started and its final state, it updates that node
// and every ancestor up to the root.
#include <concepts>

namespace mcts::backpropagation {

template <class B, class N>
concept BackpropagationStrategy = std::copy_constructible<B> &&
    requires(const B strategy, N& node, const typename N::StateType& state) {
    strategy.update(node, state);
};

}  // namespace mcts::backpropagation
