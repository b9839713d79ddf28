#pragma once
// The final choice at the root: the child with the best win rate (reward sum
// over visits), not the most visited one. Ties keep the earlier child, that
// is, the one whose move came first in the root's shuffled order.
namespace mcts::selection {

template <class N>
struct SelectMaxChild {
    N* select(N& parent) const {
        return parent.selectBestChild([](const N& child) { return child.getWinRate(); });
    }
};

}  // namespace mcts::selection
