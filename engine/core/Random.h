#pragma once
// Seeds for the minimal-standard generator of the deal shuffle and for the
// generator of the random play-outs. The game always draws them from the
// system random device. Tools
// and tests may inject a seed: from then on every seed is drawn from one
// deterministic sequence, and each thread's play-out generator is re-seeded
// from it on its next use, so a deal and a play-out on one thread repeat.
#include <cstdint>
#include <random>

#include "engine/core/PlayoutGenerator.h"

namespace engine::core::random {

// A seed for std::minstd_rand: the device's value modulo 2147483647, 0 made 1.
std::uint32_t drawSeed();
// For tools and tests only.
void injectSeed(std::uint64_t seed);

// The calling thread's play-out generator.
PlayoutGenerator& threadGenerator();
// Seeds it from any value, for a search that must repeat on whichever thread
// runs it.
void seedThreadGenerator(std::uint64_t value);
// A value reduced to a valid seed of std::minstd_rand.
std::uint32_t reduceSeed(std::uint64_t value);

// A uniform integer in [low, high], for high - low below 2^32 - 1.
inline std::uint32_t uniform(PlayoutGenerator& generator, std::uint32_t low, std::uint32_t high) {
    return low + generator.below(high - low + 1);
}

}  // namespace engine::core::random
