// The computer player's search on real deals: iterations per second of one
// worker from an opening lead and from a mid-deal answer, and from each kind
// of position that leaves a choice, and whole decisions
// at each level at the table's usual speed (0.5) from an opening lead, a free
// lead and an answer, with the iterations each search reached against its cap.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/Difficulty.h"
#include "engine/tarn/ai/RandomizedNodeCreator.h"
#include "mcts/Tree.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace {

using namespace engine::tarn;
using Node = mcts::Node<State>;
using Tree = mcts::Tree<Node, mcts::selection::UpperConfidenceBound<Node>,
                        mcts::backpropagation::MaximizeRewardDifference<Node>,
                        mcts::selection::SelectMaxChild<Node>>;

// A seeded deal after `moves` random moves, at a seat that must answer a play.
State midDeal(unsigned moves) {
    engine::core::random::injectSeed(2024);
    for (;;) {
        State state = StateBuilder(PointMode::Casino).build();
        for (unsigned i = 0; i < moves && !state.isTerminal(); ++i)
            state.playRandomMove();
        while (!state.isTerminal() &&
               (state.isNewRound() || state.isPassed(state.getNextPlayerIndex()))) {
            state.playRandomMove();
        }
        if (!state.isTerminal())
            return state;
    }
}

void searchFrom(benchmark::State& bench, const State& state) {
    const std::uint32_t iterations = static_cast<std::uint32_t>(bench.range(0));
    std::uint64_t done = 0;
    std::size_t nodes = 0;
    for (auto _ : bench) {
        Tree tree{.maxIterations = iterations,
                  .timeLimit = 1000000,
                  .selection = {},
                  .backpropagation = {},
                  .finalSelection = {},
                  .simulation = {}};
        Node root = RandomizedNodeCreator{}.createNode(state);
        done += tree.search(root);
        nodes += root.getTotalChildrenCount();
    }
    bench.counters["iterations_per_second"] =
        benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
    bench.counters["nodes_per_tree"] = static_cast<double>(nodes) / bench.iterations();
    bench.counters["bytes_per_node"] = sizeof(Node);
}

void BM_SearchOpeningLead(benchmark::State& bench) {
    engine::core::random::injectSeed(2024);
    searchFrom(bench, StateBuilder(PointMode::Casino).build());
}
void BM_SearchMidDealAnswer(benchmark::State& bench) {
    searchFrom(bench, midDeal(40));
}
BENCHMARK(BM_SearchOpeningLead)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMidDealAnswer)->Arg(3000)->Unit(benchmark::kMillisecond);

// The positions a seat decides in, each leaving it more than one legal move
// (a seat with one move does not search at all).
enum class Position { OpeningLead, FreeLead, Answer };

// A seeded deal played at random until the seat to move is in that position
// with a choice to make; leads and answers are taken past the deal's first
// dozen moves, where hands have thinned.
State decisionPosition(Position position) {
    constexpr unsigned MidDeal = 12;
    engine::core::random::injectSeed(2024);
    auto wanted = [position](const State& state, unsigned played) {
        if (state.isTerminal() || onlyMove(state))
            return false;
        switch (position) {
            case Position::OpeningLead:
                return state.isNew();
            case Position::FreeLead:
                return played >= MidDeal && state.isNewRound();
            case Position::Answer:
                return played >= MidDeal && !state.isNewRound();
        }
        return false;
    };
    for (;;) {
        State state = StateBuilder(PointMode::Casino).build();
        unsigned played = 0;
        while (!state.isTerminal() && !wanted(state, played)) {
            state.playRandomMove();
            ++played;
        }
        if (wanted(state, played))
            return state;
    }
}

// Iterations per second of one worker from each position with a choice,
// 3000 iterations a search: the opening lead (0), a free lead (1) and an
// answer to a play (2).
void BM_SearchChoice(benchmark::State& bench) {
    const State state = decisionPosition(static_cast<Position>(bench.range(1)));
    bench.counters["legal_moves"] = static_cast<double>(state.getActions().size());
    searchFrom(bench, state);
}
BENCHMARK(BM_SearchChoice)
    ->ArgsProduct({{3000}, {0, 1, 2}})
    ->ArgNames({"iterations", "position"})
    ->Unit(benchmark::kMillisecond);

// A whole decision as a seat makes it: the level's searches and iterations,
// within its thinking time at the usual speed (0.5), from an opening lead (0),
// a free lead (1) and an answer to a play (2). The CPU time counts every
// search thread.
void BM_Decision(benchmark::State& bench) {
    const int level = static_cast<int>(bench.range(0));
    const State state = decisionPosition(static_cast<Position>(bench.range(1)));
    const SeatTiming timing = computeSeatTiming(0.5, level);
    const Parameter parameter = Parameter::forLevel(level, timing.thinking);
    double iterations = 0, searches = 0;
    for (auto _ : bench) {
        std::vector<mcts::SearchFigures<Action>> figures;
        benchmark::DoNotOptimize(searchMove(state, parameter, &figures));
        for (const auto& f : figures)
            iterations += static_cast<double>(f.iterations);
        searches += static_cast<double>(figures.size());
    }
    if (searches == 0) {
        bench.SkipWithError("the position left the seat no choice: nothing was searched");
        return;
    }
    bench.counters["legal_moves"] = static_cast<double>(state.getActions().size());
    bench.counters["budget_ms"] = static_cast<double>(parameter.duration);
    bench.counters["searches"] = searches / bench.iterations();
    bench.counters["iterations_per_search"] = iterations / searches;
    bench.counters["of_cap"] = iterations / searches / parameter.iterationCount;
}
BENCHMARK(BM_Decision)
    ->ArgsProduct({benchmark::CreateDenseRange(kLowestLevel, kHighestLevel, 1), {0, 1, 2}})
    ->ArgNames({"level", "position"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
