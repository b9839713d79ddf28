#pragma once
// The search configurations the tests share: the toy games' nodes, the
// standard strategies, and a fixture that returns the shuffle generator to
// the random device after a seeded test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "mcts/Node.h"
#include "mcts/ShuffleGenerator.h"
#include "mcts/Tree.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"
#include "toys/Outcomes.h"
#include "toys/TakeAway.h"

namespace mcts::toys {

using TakeNode = Node<TakeAway>;
using OutcomeNode = Node<Outcomes>;

inline constexpr std::int64_t kNoTimeLimit = std::numeric_limits<std::int64_t>::max();

template <class N, class Clock = std::chrono::steady_clock>
using StandardTree =
    Tree<N, selection::UpperConfidenceBound<N>, backpropagation::MaximizeRewardDifference<N>,
         selection::SelectMaxChild<N>, Clock>;

// A search bounded by iterations only, unless a time limit is given.
template <class N, class Clock = std::chrono::steady_clock>
StandardTree<N, Clock> makeTree(std::uint32_t maxIterations,
                                std::int64_t timeLimit = kNoTimeLimit) {
    return {.maxIterations = maxIterations,
            .timeLimit = timeLimit,
            .selection = {},
            .backpropagation = {},
            .finalSelection = {},
            .simulation = {}};
}

class SeededTest : public testing::Test {
protected:
    void TearDown() override { ShuffleGenerator::useRandomDevice(); }
};

}  // namespace mcts::toys
