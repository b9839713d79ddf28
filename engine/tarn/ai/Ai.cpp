#include "engine/tarn/ai/Ai.h"

#include "engine/tarn/ai/RandomizedNodeCreator.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/normalizer/ApproxSigmoid.h"
#include "mcts/parallel/MajorSelection.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace engine::tarn {

using Node = mcts::Node<State>;

Action searchMove(const State& state, const Parameter& parameter,
                  std::vector<mcts::SearchFigures<Action>>* figures) {
    auto builder = mcts::make_tree_builder(mcts::parallel::MajorSelection<Action>::byHash(),
                                           RandomizedNodeCreator{},
                                           mcts::selection::UpperConfidenceBound<Node>{},
                                           mcts::backpropagation::MaximizeRewardDifference<Node>{},
                                           mcts::selection::SelectMaxChild<Node>{});
    builder.timeLimit = parameter.duration;
    builder.workerCount = parameter.threadCount;
    builder.searchesPerWorker = parameter.searchCount;
    builder.maxIterations = parameter.iterationCount;
    return builder.computeActions(state, figures);
}

core::GenericAi<State> createAi(const Parameter& parameter) {
    return core::GenericAi<State>(
        [parameter](State state) { return searchMove(state, parameter); });
}

}  // namespace engine::tarn
