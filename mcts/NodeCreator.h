#pragma once
// Makes the root of each search from the state the builder was given. The
// plain creator searches the state itself (a game of perfect information);
// a game with hidden information derives from it and hides createNode with
// one that first re-deals what the mover cannot see. The builder calls the
// creator through its own type, so no virtual call is involved.
#include <concepts>

#include "mcts/Node.h"

namespace mcts {

template <class N>
struct NodeCreator {
    using NodeType = N;

    N createNode(const typename N::StateType& state) const { return N(state); }
};

template <class C>
concept RootCreator = std::copy_constructible<C> &&
    requires(const C creator, const typename C::NodeType::StateType& state) {
    { creator.createNode(state) } -> std::same_as<typename C::NodeType>;
};

}  // namespace mcts
