#pragma once
// A tree policy that deals the play-outs out evenly: the child with the
// fewest visits, the earlier on a tie, so a fully expanded node's children
// take their turns in order. Under a flat search every root move thus gets
// the same number of play-outs (give or take one), and the final choice
// compares means of equal sample sizes; UCB1 would spend most play-outs on
// the moves that look best early, whose means are then the only sharp ones.
#include "mcts/Node.h"

namespace mcts::selection {

template <class N>
struct LeastVisited {
    N* select(N& parent) const {
        if (!parent.isExpanded()) {
            return &parent.expand();
        }
        return parent.selectBestChild(
            [](const N& child) { return -static_cast<float>(child.getVisitCount()); });
    }
};

}  // namespace mcts::selection
