// From the process start to the first frame of the first interactive screen
// (the home screen, opened directly), and the resident memory the game had
// reached by then. Each run starts the real game in a fresh data folder and
// ends it after that frame; the time includes the process's own exit, so it
// slightly overstates the wait a player sees.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "GameChild.h"

namespace {

struct Run {
    double seconds = 0;
    double residentMegabytes = 0;
    bool ok = false;
};

Run startOnce(const std::string& dataDir) {
    const auto started = std::chrono::steady_clock::now();
    const thirteen::bench::ChildEnd end = thirteen::bench::runChild(
        dataDir, {THIRTEEN_GAME_BINARY, "--open", "home", "--frames", "1"});
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.residentMegabytes = end.residentMegabytes;
    run.ok = end.ok;
    return run;
}

void BM_StartToFirstHomeFrame(benchmark::State& state) {
    const std::string dataDir = thirteen::bench::makeTemporaryFolder("startup");
    double resident = 0;
    for (auto _ : state) {
        const Run run = startOnce(dataDir);
        if (!run.ok) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(run.seconds);
        resident = run.residentMegabytes;
    }
    state.counters["resident_MB"] = resident;
    std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(BM_StartToFirstHomeFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
