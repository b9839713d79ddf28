// One whole deal at the table in a 960 x 640 window, the user's seat played
// by the autoplayer: the CPU time of each frame's update and of its draw
// submission (median, 99th percentile, maximum), the longest frame on the
// wall clock, and the resident memory the game reached. The game runs with
// the fixed step, so frames follow each other as fast as they are made and
// the wall time of a frame is the time it took. While a computer seat
// thinks (on the wall clock) the fixed step runs far ahead with frames in
// which nothing changes and nothing is drawn; the figures are given over
// every frame and over the frames that drew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameChild.h"

namespace {

struct Frame {
    double update = 0;  // CPU milliseconds
    double draw = 0;    // CPU milliseconds
    double wall = 0;    // milliseconds
};

struct Deal {
    std::vector<Frame> frames;
    double residentMegabytes = 0;
    bool ok = false;
};

Deal playOneDeal(const std::string& folder) {
    const std::string times = folder + "/frame-times.txt";
    const thirteen::bench::ChildEnd end = thirteen::bench::runChild(
        folder + "/data",
        {THIRTEEN_GAME_BINARY, "--open", "table-casino-new", "--autoplay", "3", "--deals", "1",
         "--fixed-step", "--size", "960x640", "--frame-times", times});
    Deal deal;
    deal.residentMegabytes = end.residentMegabytes;
    deal.ok = end.ok;
    std::ifstream in(times);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long number = 0;
        Frame frame;
        if (fields >> number >> frame.update >> frame.draw >> frame.wall)
            deal.frames.push_back(frame);
    }
    return deal;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * (values.size() - 1));
    return values[index];
}

// A frame that submitted a draw takes at least this long to do it.
constexpr double DrawnFrameMilliseconds = 0.05;

void report(benchmark::State& state, const std::string& prefix, const std::vector<Frame>& frames) {
    std::vector<double> cpu;
    std::vector<double> update;
    std::vector<double> draw;
    double longestWall = 0;
    for (const Frame& frame : frames) {
        cpu.push_back(frame.update + frame.draw);
        update.push_back(frame.update);
        draw.push_back(frame.draw);
        longestWall = std::max(longestWall, frame.wall);
    }
    auto& counters = state.counters;
    counters[prefix + "frames"] = static_cast<double>(frames.size());
    counters[prefix + "cpu_median_ms"] = percentile(cpu, 0.5);
    counters[prefix + "cpu_p99_ms"] = percentile(cpu, 0.99);
    counters[prefix + "cpu_max_ms"] = percentile(cpu, 1.0);
    counters[prefix + "update_median_ms"] = percentile(update, 0.5);
    counters[prefix + "update_p99_ms"] = percentile(update, 0.99);
    counters[prefix + "update_max_ms"] = percentile(update, 1.0);
    counters[prefix + "draw_median_ms"] = percentile(draw, 0.5);
    counters[prefix + "draw_p99_ms"] = percentile(draw, 0.99);
    counters[prefix + "draw_max_ms"] = percentile(draw, 1.0);
    counters[prefix + "wall_max_ms"] = longestWall;
}

void BM_WholeAutoplayedDeal(benchmark::State& state) {
    const std::string folder = thirteen::bench::makeTemporaryFolder("deal");
    Deal deal;
    for (auto _ : state) {
        deal = playOneDeal(folder);
        if (!deal.ok || deal.frames.empty()) {
            state.SkipWithError("the deal did not run to its end");
            break;
        }
    }
    report(state, "", deal.frames);
    std::vector<Frame> drawn;
    std::copy_if(deal.frames.begin(), deal.frames.end(), std::back_inserter(drawn),
                 [](const Frame& frame) { return frame.draw >= DrawnFrameMilliseconds; });
    report(state, "drawn_", drawn);
    state.counters["resident_MB"] = deal.residentMegabytes;
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_WholeAutoplayedDeal)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
