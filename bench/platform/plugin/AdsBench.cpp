// What the desktop ads cost: one result's trip from the plug-in's thread to
// the main thread, and a headless frame with a rewarded video on screen.
#include <benchmark/benchmark.h>

#include <atomic>

#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/plugin/ads/AdmobProtocolAds.h"
#include "platform/plugin/ads/ResultCourier.h"

namespace {

using veltro::plugin::ads::AdmobProtocolAds;
using veltro::plugin::ads::ResultCourier;

void runScene() {
    auto& director = stage::Director::getInstance();
    director.reset();
    director.runWithScene(stage::Scene::create());
    director.stepFrame(0);
}

// Posted on the main thread, carried by the courier's thread, handed back
// through the scheduler, handled at the next frame: frames spin until then.
void BM_ResultHandOver(benchmark::State& state) {
    runScene();
    auto& director = stage::Director::getInstance();
    std::atomic<int> handled{0};
    ResultCourier courier;
    courier.setListener([&handled, &director](int, const std::string&) {
        director.getScheduler()->performFunctionInMainThread([&handled]() { ++handled; });
    });
    int expected = 0;
    for (auto _ : state) {
        courier.post(75, "reward earned");
        ++expected;
        while (handled.load() < expected) {
            director.stepFrame(0);
        }
    }
    courier.setListener(nullptr);
    director.reset();
}
BENCHMARK(BM_ResultHandOver)->Unit(benchmark::kMicrosecond);

// One 1/60 s frame of the countdown; the video restarts whenever it ends.
void BM_FrameWithVideoCard(benchmark::State& state) {
    runScene();
    auto& director = stage::Director::getInstance();
    AdmobProtocolAds ads;
    for (auto _ : state) {
        if (ads.getCard() == nullptr) {
            ads.loadRewardedAd("video");
            ads.showRewardedAd();
        }
        director.stepFrame(1.0f / 60.0f);
    }
    state.counters["frames"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithVideoCard)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutAds(benchmark::State& state) {
    runScene();
    auto& director = stage::Director::getInstance();
    for (auto _ : state) {
        director.stepFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithoutAds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
