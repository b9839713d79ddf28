#pragma once
// What picks one child of a node: the tree policy during the descent and the
// final choice at the root. A strategy is a small value copied into each
// search, so it holds only its parameters.
#include <concepts>

namespace mcts::selection {

template <class S, class N>
concept SelectionStrategy = std::copy_constructible<S> && requires(const S strategy, N& node) {
    { strategy.select(node) } -> std::same_as<N*>;
};

}  // namespace mcts::selection
