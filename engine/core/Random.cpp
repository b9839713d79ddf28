#include "engine/core/Random.h"

#include <atomic>
#include <mutex>

namespace engine::core::random {

namespace {

struct Injected {
    std::mutex mutex;
    std::atomic<std::uint32_t> generation{0};  // 0: nothing injected
    std::mt19937_64 sequence;
};

Injected& injected() {
    static Injected instance;
    return instance;
}

std::uint32_t reduce(std::uint64_t value) {
    auto seed = static_cast<std::uint32_t>(value % 2147483647u);
    return seed == 0 ? 1 : seed;
}

}  // namespace

std::uint32_t drawSeed() {
    auto& state = injected();
    if (state.generation.load(std::memory_order_acquire) != 0) {
        std::lock_guard lock(state.mutex);
        return reduce(state.sequence());
    }
    thread_local std::random_device device("/dev/urandom");
    return reduce(device());
}

void injectSeed(std::uint64_t seed) {
    auto& state = injected();
    std::lock_guard lock(state.mutex);
    state.sequence.seed(seed);
    state.generation.fetch_add(1, std::memory_order_release);
}

std::minstd_rand& threadGenerator() {
    thread_local std::minstd_rand generator;
    thread_local std::uint32_t seededGeneration = ~0u;
    auto generation = injected().generation.load(std::memory_order_relaxed);
    if (generation != seededGeneration) {
        seededGeneration = generation;
        generator.seed(drawSeed());
    }
    return generator;
}

}  // namespace engine::core::random
