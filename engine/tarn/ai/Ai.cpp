#include "engine/tarn/ai/Ai.h"

#include "engine/tarn/ai/GuidedPlayout.h"
#include "engine/tarn/ai/RandomizedNodeCreator.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/normalizer/ApproxSigmoid.h"
#include "mcts/parallel/MajorSelection.h"
#include "mcts/parallel/PooledVisits.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace engine::tarn {

namespace {

using Node = mcts::Node<State>;

template <class Vote, class Simulation>
Action runSearch(const State& state, const Parameter& parameter,
                 std::vector<mcts::SearchFigures<Action>>* figures) {
    auto builder = mcts::make_tree_builder(Vote::byHash(), RandomizedNodeCreator{},
                                           mcts::selection::UpperConfidenceBound<Node>{},
                                           mcts::backpropagation::MaximizeRewardDifference<Node>{},
                                           mcts::selection::SelectMaxChild<Node>{}, Simulation{});
    builder.timeLimit = parameter.duration;
    builder.workerCount = parameter.threadCount;
    builder.searchesPerWorker = parameter.searchCount;
    builder.maxIterations = parameter.iterationCount;
    return builder.computeActions(state, figures);
}

}  // namespace

std::optional<Action> onlyMove(const State& state) {
    if (state.isOver())
        return std::nullopt;
    std::optional<Action> only;
    unsigned count = 0;
    state.findMoves<find_optimized_tag>(state.getNextPlayerIndex(), [&](const Action& move) {
        if (count++ == 0)
            only = move;
    });
    if (count != 1)
        return std::nullopt;
    return only;
}

Action searchMove(const State& state, const Parameter& parameter,
                  std::vector<mcts::SearchFigures<Action>>* figures) {
    if (auto only = onlyMove(state)) {
        if (figures != nullptr)
            figures->clear();
        return *only;
    }
    if (parameter.style == SearchStyle::Expert)
        return runSearch<mcts::parallel::PooledVisits<Action>, GuidedPlayout>(state, parameter,
                                                                              figures);
    return runSearch<mcts::parallel::MajorSelection<Action>, mcts::simulation::RandomPlayout>(
        state, parameter, figures);
}

core::GenericAi<State> createAi(const Parameter& parameter) {
    return core::GenericAi<State>(
        [parameter](State state) { return searchMove(state, parameter); });
}

}  // namespace engine::tarn
