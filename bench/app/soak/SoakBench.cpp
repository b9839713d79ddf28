// One game process playing many autoplayed deals in a row at the table (100,
// or THIRTEEN_SOAK_DEALS), in a 960 x 640 window on the fixed step: the
// resident memory when each deal ended, printed deal by deal, and the first,
// the last and their ratio as counters. Memory that stays flat keeps the
// ratio near 1. The user starts with chips enough for every deal: a user out
// of chips is offered only the way home, and the deals would stop there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameChild.h"

namespace {

int dealsToPlay() {
    const char* text = std::getenv("THIRTEEN_SOAK_DEALS");
    const int deals = text != nullptr ? std::atoi(text) : 0;
    return deals > 0 ? deals : 100;
}

struct Soak {
    std::vector<double> residentPerDeal;  // megabytes
    double peakMegabytes = 0;
    bool ok = false;
};

Soak play(const std::string& folder, int deals) {
    const std::string memory = folder + "/deal-memory.txt";
    const std::string data = folder + "/data";
    if (!thirteen::bench::runChild(data,
                                   {THIRTEEN_CLI_BINARY, "save", "set", "18", "0", "1000000000000"})
             .ok)
        return {};
    const thirteen::bench::ChildEnd end = thirteen::bench::runChild(
        data,
        {THIRTEEN_GAME_BINARY, "--open", "table-casino-new", "--autoplay", "1", "--deals",
         std::to_string(deals), "--fixed-step", "--size", "960x640", "--deal-memory", memory});
    Soak soak;
    soak.peakMegabytes = end.residentMegabytes;
    soak.ok = end.ok;
    std::ifstream in(memory);
    int deal = 0;
    double resident = 0;
    while (in >> deal >> resident)
        soak.residentPerDeal.push_back(resident);
    return soak;
}

void BM_ManyDealsInOneProcess(benchmark::State& state) {
    const std::string folder = thirteen::bench::makeTemporaryFolder("soak");
    const int deals = dealsToPlay();
    Soak soak;
    for (auto _ : state) {
        soak = play(folder, deals);
        if (!soak.ok || soak.residentPerDeal.size() != static_cast<std::size_t>(deals)) {
            state.SkipWithError("the deals did not run to their end");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    if (soak.residentPerDeal.empty())
        return;
    std::printf("resident MB at the end of each deal:");
    for (std::size_t i = 0; i < soak.residentPerDeal.size(); ++i)
        std::printf("%s%.0f", i % 20 == 0 ? "\n  " : " ", soak.residentPerDeal[i]);
    std::printf("\n");
    const double first = soak.residentPerDeal.front();
    const double last = soak.residentPerDeal.back();
    state.counters["deals"] = deals;
    state.counters["first_deal_MB"] = first;
    state.counters["last_deal_MB"] = last;
    state.counters["last_over_first"] = first > 0 ? last / first : 0;
    state.counters["peak_MB"] = soak.peakMegabytes;
}

}  // namespace

BENCHMARK(BM_ManyDealsInOneProcess)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
