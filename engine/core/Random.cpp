/*
 * Supplies seeds and one play-out generator per thread, using the random device until injectSeed
 * switches drawing to a shared, mutex-guarded sequence. The generation counter links the two:
 * injectSeed raises it, and threadGenerator re-seeds when the number its thread recorded differs.
 */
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

struct ThreadGenerator {
    PlayoutGenerator generator;
    // Differs from the initial generation 0, so a thread's first use seeds its generator even when
    // nothing was injected.
    std::uint32_t seededGeneration = ~0u;  // the injection it was seeded under
};

ThreadGenerator& threadLocal() {
    thread_local ThreadGenerator instance;
    return instance;
}

}  // namespace

std::uint32_t reduceSeed(std::uint64_t value) {
    auto seed = static_cast<std::uint32_t>(value % 2147483647u);
    // Zero would keep a purely multiplicative generator at zero. Both 2147483647 and 2147483648
    // therefore reduce to 1.
    return seed == 0 ? 1 : seed;
}

std::uint32_t drawSeed() {
    auto& state = injected();
    if (state.generation.load(std::memory_order_acquire) != 0) {
        std::lock_guard lock(state.mutex);
        return reduceSeed(state.sequence());
    }
    thread_local std::random_device device("/dev/urandom");
    return reduceSeed(device());
}

void injectSeed(std::uint64_t seed) {
    auto& state = injected();
    std::lock_guard lock(state.mutex);
    state.sequence.seed(seed);
    state.generation.fetch_add(1, std::memory_order_release);
}

PlayoutGenerator& threadGenerator() {
    ThreadGenerator& local = threadLocal();
    auto generation = injected().generation.load(std::memory_order_relaxed);
    if (generation != local.seededGeneration) {
        local.seededGeneration = generation;
        local.generator.seed(drawSeed());
    }
    return local.generator;
}

void seedThreadGenerator(std::uint64_t value) {
    ThreadGenerator& local = threadLocal();
    // Recording the current generation keeps the next threadGenerator call from overwriting this
    // seed; a later injection still replaces it.
    local.seededGeneration = injected().generation.load(std::memory_order_relaxed);
    local.generator.seed(value);
}

}  // namespace engine::core::random
