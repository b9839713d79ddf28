// Iterations per second of one search on one worker, from the opening lead
// and from the middle of a deal of a four-seat climbing game; each run also
// reports the tree it grew and the size of one node.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "Ladder.h"
#include "mcts/Node.h"
#include "mcts/Tree.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace {

using mcts::bench::Ladder;
using LadderNode = mcts::Node<Ladder>;
using LadderTree = mcts::Tree<LadderNode, mcts::selection::UpperConfidenceBound<LadderNode>,
                              mcts::backpropagation::MaximizeRewardDifference<LadderNode>,
                              mcts::selection::SelectMaxChild<LadderNode>>;

Ladder dealAfter(unsigned moves) {
    Ladder state(42);
    for (unsigned i = 0; i < moves && !state.isTerminal(); ++i) {
        // The first legal move each time: a fixed, reproducible position.
        state.applyAction(state.getActions().front());
    }
    return state;
}

void searchFrom(benchmark::State& bench, unsigned movesPlayed) {
    const Ladder start = dealAfter(movesPlayed);
    const LadderTree tree{.maxIterations = static_cast<std::uint32_t>(bench.range(0)),
                          .timeLimit = std::numeric_limits<std::int64_t>::max(),
                          .selection = {},
                          .backpropagation = {},
                          .finalSelection = {},
                          .simulation = {}};
    std::uint64_t iterations = 0;
    std::size_t nodes = 0;
    for (auto _ : bench) {
        LadderNode root(start);
        iterations += tree.search(root);
        nodes += root.getTotalChildrenCount();
        benchmark::DoNotOptimize(root.getVisitCount());
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(iterations));
    bench.counters["nodes_per_tree"] =
        static_cast<double>(nodes) / static_cast<double>(bench.iterations());
    bench.counters["bytes_per_node"] = sizeof(LadderNode);
    bench.counters["state_bytes"] = sizeof(Ladder);
}

void BM_SearchOpeningLead(benchmark::State& bench) {
    searchFrom(bench, 0);
}
void BM_SearchMidDeal(benchmark::State& bench) {
    searchFrom(bench, 20);
}

BENCHMARK(BM_SearchOpeningLead)->Arg(3000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMidDeal)->Arg(3000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One play-out from the middle of the deal, the part of an iteration that
// belongs to the game rather than to the tree.
void BM_PlayOut(benchmark::State& bench) {
    const Ladder start = dealAfter(20);
    for (auto _ : bench) {
        Ladder state = start;
        while (!state.isTerminal()) {
            state.applyRandomAction();
        }
        benchmark::DoNotOptimize(state);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PlayOut);

}  // namespace

BENCHMARK_MAIN();
