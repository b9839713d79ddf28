// The CPU a game at rest uses, all its threads together, on the real clock in
// a 960 x 640 window: the home screen of a fresh data folder (the daily
// reward dialog up) and a new table left waiting for the user. After a
// settling time the process's CPU is sampled every second for 20 seconds;
// the counters are the median and the highest second, in per cent of one
// core. The median leaves out the few seconds a computer seat may still
// spend thinking before the table waits for the user. THIRTEEN_GAME names
// another build of the game to measure (an older one, side by side).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameChild.h"

namespace {

constexpr int SettleSeconds = 10;
constexpr int SampleSeconds = 20;

// User and system CPU of the process so far, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces; the fields after it count from 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::atol(field.c_str());
        if (i == 15)
            system = std::atol(field.c_str());
    }
    return user + system;
}

const char* gameBinary() {
    const char* other = std::getenv("THIRTEEN_GAME");
    return other != nullptr ? other : THIRTEEN_GAME_BINARY;
}

std::vector<double> sampleIdle(const char* screen, const std::string& folder) {
    const pid_t pid = thirteen::bench::startChild(
        folder + "/data", {gameBinary(), "--open", screen, "--size", "960x640"});
    std::this_thread::sleep_for(std::chrono::seconds(SettleSeconds));
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::vector<double> percents;
    long before = cpuTicks(pid);
    for (int second = 0; second < SampleSeconds; ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long now = cpuTicks(pid);
        percents.push_back(100.0 * static_cast<double>(now - before) / ticksPerSecond);
        before = now;
    }
    kill(pid, SIGTERM);
    thirteen::bench::waitForChild(pid);
    return percents;
}

void BM_IdleScreen(benchmark::State& state, const char* screen) {
    const std::string folder = thirteen::bench::makeTemporaryFolder("idle");
    std::vector<double> percents;
    for (auto _ : state)
        percents = sampleIdle(screen, folder);
    std::filesystem::remove_all(folder);
    std::sort(percents.begin(), percents.end());
    state.counters["cpu_median_pct"] = percents[percents.size() / 2];
    state.counters["cpu_max_pct"] = percents.back();
}

}  // namespace

BENCHMARK_CAPTURE(BM_IdleScreen, home_daily_reward, "home")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleScreen, table_waiting_for_user, "table-casino-new")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_MAIN();
