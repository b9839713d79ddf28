// The rules engine's hot paths, per core: move generation leading and
// answering, one random move, and whole random play-outs of a fresh deal
// (build the deal, random legal moves to the end, no events).
#include <benchmark/benchmark.h>

#include <type_traits>

#include "CountingAllocator.h"
#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"

namespace {

using namespace engine::tarn;

// The sampling below and the reset in BM_PlayRandomMove copy states by value, and this keeps such
// a copy a plain copy of bytes. A member such as a std::vector would stop the build here.
static_assert(std::is_trivially_copyable_v<State>);
static_assert(sizeof(State) <= 128);

// The size is checked only between deals, so the result holds at least 256 positions and can hold
// more. Positions with a required collection are skipped, as generate() passes the Generator only
// the seat's cards and the winning collection.
std::vector<State> sampleStates(bool leading) {
    engine::core::random::injectSeed(99);
    std::vector<State> states;
    while (states.size() < 256) {
        State state = StateBuilder(PointMode::Casino).build();
        while (!state.isTerminal()) {
            if (state.isNewRound() == leading && state.getRequiredCollection().empty())
                states.push_back(state);
            state.playRandomMove();
        }
    }
    return states;
}

template <class Tag>
void generate(benchmark::State& bench, bool leading) {
    const auto states = sampleStates(leading);
    std::size_t i = 0;
    std::uint64_t candidates = 0;
    for (auto _ : bench) {
        const State& state = states[i++ % states.size()];
        const unsigned seat = state.getNextPlayerIndex();
        // Adding the lowest bit of each mask makes the sum depend on every move reported, and
        // DoNotOptimize below keeps the sum alive, so the compiler cannot drop the search. The sum
        // is not the number of moves.
        Generator(state.getCollection(seat), state.getWinningCollection())
            .findLegalMoves([&](const CardCollection& c) { candidates += c.mask & 1; }, Tag{});
    }
    benchmark::DoNotOptimize(candidates);
    bench.SetItemsProcessed(bench.iterations());
}

void BM_GenerateLeading(benchmark::State& bench) {
    generate<find_optimized_tag>(bench, true);
}
void BM_GenerateAnswering(benchmark::State& bench) {
    generate<find_optimized_tag>(bench, false);
}
void BM_GenerateLeadingComplete(benchmark::State& bench) {
    generate<find_all_tag>(bench, true);
}
BENCHMARK(BM_GenerateLeading);
BENCHMARK(BM_GenerateAnswering);
BENCHMARK(BM_GenerateLeadingComplete);

void BM_PlayRandomMove(benchmark::State& bench) {
    engine::core::random::injectSeed(7);
    State fresh = StateBuilder(PointMode::Casino).build();
    State state = fresh;
    for (auto _ : bench) {
        // A finished deal is replaced by a copy of the one built before the loop, so the timing
        // includes this small copy but never the building of a deal.
        if (state.isTerminal())
            state = fresh;
        state.playRandomMove();
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PlayRandomMove);

// Under the strict rules and, beside them, the standard set.
void randomPlayouts(benchmark::State& bench, const Rules& rules) {
    engine::core::random::injectSeed(7);
    const StateBuilder builder(PointMode::Casino, rules);
    std::uint64_t moves = 0;
    // Read once the builder exists, so its own setup is not counted, while each build() in the
    // loop is. The count covers the whole process, not just this function.
    const std::uint64_t allocationsBefore = thirteen::bench::allocationCount();
    for (auto _ : bench) {
        State state = builder.build();
        while (!state.isTerminal()) {
            state.playRandomMove();
            ++moves;
        }
        benchmark::DoNotOptimize(state);
    }
    const double playouts = static_cast<double>(bench.iterations());
    // Dividing as doubles keeps the fraction: 4 play-outs with 222 moves in total give 55.5.
    bench.counters["moves_per_playout"] = static_cast<double>(moves) / playouts;
    bench.counters["moves_per_second"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    bench.counters["allocations_per_playout"] =
        static_cast<double>(thirteen::bench::allocationCount() - allocationsBefore) / playouts;
    bench.SetItemsProcessed(bench.iterations());
}

void BM_RandomPlayout(benchmark::State& bench) {
    randomPlayouts(bench, Rules{});
}
void BM_RandomPlayoutStandard(benchmark::State& bench) {
    randomPlayouts(bench, Rules{RuleSet::Standard});
}
BENCHMARK(BM_RandomPlayout);
BENCHMARK(BM_RandomPlayoutStandard);

}  // namespace

BENCHMARK_MAIN();
