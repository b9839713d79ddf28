// From the process start to the first frame of the first interactive screen
// (the home screen, opened directly), and the resident memory the game had
// reached by then. Each run starts the real game in a fresh data folder and
// ends it after that frame; the time includes the process's own exit, so it
// slightly overstates the wait a player sees.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Run {
    double seconds = 0;
    double residentMegabytes = 0;
    bool ok = false;
};

Run startOnce(const std::string& dataDir) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("THIRTEEN_DATA_DIR", dataDir.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(THIRTEEN_GAME_BINARY, THIRTEEN_GAME_BINARY, "--open", "home", "--frames", "1",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.residentMegabytes = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_StartToFirstHomeFrame(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "thirteen-startup-XXXXXX").string();
    const std::string dataDir = mkdtemp(pattern.data());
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
