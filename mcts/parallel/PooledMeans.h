#pragma once
// The pooled vote by value: the move whose rewards over all searches have
// the highest mean wins. It suits searches that share their play-outs out
// evenly (LeastVisited), where visit counts say nothing.
#include "mcts/parallel/RootPool.h"

namespace mcts::parallel {

struct HigherMean {
    template <class A>
    bool operator()(const PooledMove<A>& move, const PooledMove<A>& best) const {
        return mean(move) > mean(best);
    }
    template <class A>
    static double mean(const PooledMove<A>& move) {
        return move.visits == 0 ? 0.0 : move.reward / static_cast<double>(move.visits);
    }
};

template <class A>
using PooledMeans = RootPool<A, HigherMean>;

}  // namespace mcts::parallel
