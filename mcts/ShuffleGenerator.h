#pragma once
// The generator that shuffles a node's untried actions. Every thread owns one
// std::mt19937, seeded from the system random device the first time the
// thread shuffles, so workers never share generator state and take no lock.
//
// Reproducibility seam, for tests and tools only (the game never calls it):
// after seed(s), each thread re-seeds its generator on its next use from
// std::seed_seq{s, w}, where w is the worker index the tree builder announced
// on that thread through enterWorker (0 on any other thread). Entering a
// worker while a seed is set restarts the thread's sequence, so a whole
// builder run repeats when its searches are bounded by iterations rather
// than by time. useRandomDevice() returns to seeding from the device.
#include <atomic>
#include <cstdint>
#include <random>

namespace mcts {

class ShuffleGenerator {
public:
    // The calling thread's generator.
    static std::mt19937& get() {
        Local& local = threadLocal();
        const std::uint32_t generation = shared().generation.load(std::memory_order_acquire);
        if (local.generation != generation) {
            reseed(local, generation);
        }
        return local.engine;
    }

    static void seed(std::uint32_t seed) {
        shared().seed.store(seed, std::memory_order_relaxed);
        shared().seeded.store(true, std::memory_order_relaxed);
        shared().generation.fetch_add(1, std::memory_order_release);
    }

    // Whether a test seed replaces the device (the game's searches then
    // seed their other generators from this one, worker by worker).
    static bool isSeeded() { return shared().seeded.load(std::memory_order_relaxed); }

    static void useRandomDevice() {
        shared().seeded.store(false, std::memory_order_relaxed);
        shared().generation.fetch_add(1, std::memory_order_release);
    }

    // Called by the tree builder at the start of each worker task.
    static void enterWorker(unsigned workerIndex) {
        Local& local = threadLocal();
        local.worker = workerIndex;
        if (shared().seeded.load(std::memory_order_relaxed)) {
            local.generation = kNeverSeeded;
        }
    }

private:
    static constexpr std::uint32_t kNeverSeeded = 0;

    struct Shared {
        std::atomic<std::uint32_t> generation{kNeverSeeded + 1};  // bumped by every seed change
        std::atomic<bool> seeded{false};                          // a test seed replaces the device
        std::atomic<std::uint32_t> seed{0};                       // the test seed, when seeded
    };

    struct Local {
        std::mt19937 engine;                      // this thread's shuffle generator
        std::uint32_t generation = kNeverSeeded;  // the shared generation it was seeded under
        unsigned worker = 0;                      // the builder's worker index on this thread
    };

    static Shared& shared() {
        static Shared instance;
        return instance;
    }

    static Local& threadLocal() {
        thread_local Local instance;
        return instance;
    }

    static void reseed(Local& local, std::uint32_t generation) {
        local.generation = generation;
        if (shared().seeded.load(std::memory_order_relaxed)) {
            std::seed_seq sequence{shared().seed.load(std::memory_order_relaxed), local.worker};
            local.engine.seed(sequence);
        } else {
            std::random_device device("/dev/urandom");
            local.engine.seed(device());
        }
    }
};

}  // namespace mcts
