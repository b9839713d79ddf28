#pragma once
// What turns the moves returned by all searches of one builder run into the
// single move played. It returns a reference to one element of the list.
#include <concepts>
#include <vector>

namespace mcts::parallel {

template <class P, class A>
concept ParallelSelectionStrategy = requires(const P strategy, const std::vector<A>& actions) {
    { strategy.choose(actions) } -> std::same_as<const A&>;
};

}  // namespace mcts::parallel
