/*
 * Checks the random generator behind the shuffles, which each thread holds for itself. The seed
 * and the worker index together fix a sequence, and entering a worker starts that sequence from
 * its beginning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "mcts/ShuffleGenerator.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

// Draws from the calling thread's generator and advances it, so two calls give the same values
// only if the sequence was restarted in between.
std::vector<std::uint32_t> draw(int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(ShuffleGenerator::get()());
    }
    return values;
}

class ShuffleGeneratorTest : public SeededTest {};

TEST_F(ShuffleGeneratorTest, ASeedRepeatsTheSequence) {
    ShuffleGenerator::seed(7);
    const auto first = draw(5);
    ShuffleGenerator::seed(7);
    EXPECT_EQ(draw(5), first);
    ShuffleGenerator::seed(8);
    EXPECT_NE(draw(5), first);
}

TEST_F(ShuffleGeneratorTest, EnteringAWorkerRestartsItsOwnSequence) {
    ShuffleGenerator::seed(7);
    ShuffleGenerator::enterWorker(0);
    const auto worker0 = draw(5);
    ShuffleGenerator::enterWorker(1);
    const auto worker1 = draw(5);
    EXPECT_NE(worker0, worker1);
    // Returning to worker 0 has to start over instead of continuing after the first five draws;
    // that lets a worker's results be repeated.
    ShuffleGenerator::enterWorker(0);
    EXPECT_EQ(draw(5), worker0);
    // The draws above advanced this thread's generator, so it is put back to the start of worker
    // 0's sequence.
    ShuffleGenerator::enterWorker(0);
}

TEST_F(ShuffleGeneratorTest, EveryThreadHasItsOwnGenerator) {
    ShuffleGenerator::seed(7);
    ShuffleGenerator::enterWorker(2);
    const auto here = draw(5);
    std::vector<std::uint32_t> there;
    std::thread other([&] {
        // The new thread has to enter the worker itself, since the call made on the main thread
        // sets only that thread's generator.
        ShuffleGenerator::enterWorker(2);
        there = draw(5);
    });
    // The vector is filled on the other thread without a lock, so it may be read only after the
    // join.
    other.join();
    // Same seed, same worker index: the same sequence, drawn independently.
    EXPECT_EQ(there, here);
    // Takes the main thread out of worker 2's sequence.
    ShuffleGenerator::enterWorker(0);
}

TEST_F(ShuffleGeneratorTest, TheDeviceReplacesTheSeed) {
    ShuffleGenerator::seed(7);
    const auto seeded = draw(5);
    ShuffleGenerator::useRandomDevice();
    // 5 × 32 bits from the device equal to the seeded ones: never in practice.
    EXPECT_NE(draw(5), seeded);
}

}  // namespace
}  // namespace mcts::toys
