#pragma once
// What turns the moves returned by all searches of one builder run into the
// single move played. It returns a reference to one element of the list: of
// the moves the searches chose, or, for a strategy that pools the searches'
// root statistics, of the moves tried at their roots.
#include <concepts>
#include <vector>

#include "mcts/SearchFigures.h"

namespace mcts::parallel {

template <class P, class A>
concept VoteOnAnswers = requires(const P strategy, const std::vector<A>& actions) {
    { strategy.choose(actions) } -> std::same_as<const A&>;
};

template <class P, class A>
concept PoolRoots = requires(const P strategy, const std::vector<SearchFigures<A>>& searches) {
    { strategy.choose(searches) } -> std::same_as<const A&>;
};

template <class P, class A>
concept ParallelSelectionStrategy = VoteOnAnswers<P, A> || PoolRoots<P, A>;

}  // namespace mcts::parallel
