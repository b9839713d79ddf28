#pragma once
// The pooled vote by visits: the move with the most root visits over all
// searches wins. Under UCB1 visits follow the moves' values, and a count is
// steadier than the mean it follows.
#include "mcts/parallel/RootPool.h"

namespace mcts::parallel {

struct MoreVisits {
    template <class A>
    bool operator()(const PooledMove<A>& move, const PooledMove<A>& best) const {
        return move.visits > best.visits;
    }
};

template <class A>
using PooledVisits = RootPool<A, MoreVisits>;

}  // namespace mcts::parallel
