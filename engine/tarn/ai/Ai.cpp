#include "engine/tarn/ai/Ai.h"

#include "engine/tarn/ai/GuidedPlayout.h"
#include "engine/tarn/ai/RandomizedNodeCreator.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/MaximizeReward.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/normalizer/ScaledSigmoid.h"
#include "mcts/parallel/MajorSelection.h"
#include "mcts/parallel/PooledVisits.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace engine::tarn {

namespace {

using Node = mcts::Node<State>;

// A deal's points mostly lie within a few units of 0 (places are worth ±2
// chips or 0..3 points): this scale keeps their differences nearly linear.
constexpr int kPointsScale = 4;

// The timed levels: the lead over the best opponent, uniformly random
// play-outs and a majority of the searches' answers.
struct ClassicSearch {
    using Backup = mcts::backpropagation::MaximizeRewardDifference<Node>;
    using Vote = mcts::parallel::MajorSelection<Action>;
    using Playout = mcts::simulation::RandomPlayout;
};

// The expert: its own points, the cheap play in the play-outs and the root
// visits of all searches pooled.
struct ExpertSearch {
    using Backup =
        mcts::backpropagation::MaximizeReward<Node, mcts::normalizer::ScaledSigmoid<kPointsScale>>;
    using Vote = mcts::parallel::PooledVisits<Action>;
    using Playout = GuidedPlayout;
};

template <class Style>
Action runSearch(const State& state, const Parameter& parameter,
                 std::vector<mcts::SearchFigures<Action>>* figures) {
    auto builder = mcts::make_tree_builder(
        Style::Vote::byHash(), RandomizedNodeCreator{},
        mcts::selection::UpperConfidenceBound<Node>{}, typename Style::Backup{},
        mcts::selection::SelectMaxChild<Node>{}, typename Style::Playout{});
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
        return runSearch<ExpertSearch>(state, parameter, figures);
    return runSearch<ClassicSearch>(state, parameter, figures);
}

core::GenericAi<State> createAi(const Parameter& parameter) {
    return core::GenericAi<State>(
        [parameter](State state) { return searchMove(state, parameter); });
}

}  // namespace engine::tarn
