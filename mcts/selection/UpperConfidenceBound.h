#pragma once
// The tree policy UCB1: a node that still has untried moves is expanded
// first; among the children of a fully expanded node the one with the largest
//     r/n + sqrt(c ln N / n)
// wins, where n is the child's visit count, r its reward sum and N the
// parent's visit count. The exploitation term is computed in single
// precision and the exploration term in double, then the sum is rounded to
// float; with c = 2 this is the classic UCB1 bound. Every child of a fully
// expanded node has at least one visit (its expansion's play-out), so n is
// never zero here. Ties keep the earlier child.
#include <cmath>

#include "mcts/Node.h"

namespace mcts::selection {

template <class N>
struct UpperConfidenceBound {
    float c = 2.0f;  // exploration constant

    N* select(N& parent) const {
        if (!parent.isExpanded()) {
            return &parent.expand();
        }
        const double logVisits =
            std::log(static_cast<double>(static_cast<float>(parent.getVisitCount())));
        return parent.selectBestChild([&](const N& child) { return score(child, logVisits); });
    }

    // logParentVisits is ln N, computed once per parent.
    float score(const N& child, double logParentVisits) const {
        const float inverseVisits = 1.0f / static_cast<float>(child.getVisitCount());
        const float exploitation = child.getReward() * inverseVisits;
        const double exploration = std::sqrt(inverseVisits * (c * logParentVisits));
        return static_cast<float>(exploitation + exploration);
    }
};

}  // namespace mcts::selection
