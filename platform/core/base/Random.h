#pragma once
// The engine's shared Mersenne twister, seeded from the random device once.
// Main thread only: workers keep their own generators.
#include <random>

namespace stage {

class Random {
public:
    static std::mt19937& engine();
    // Uniform integer in [low, high].
    static int between(int low, int high);
    // Uniform float in [0, 1).
    static float unit();
    static void seed(std::uint32_t value) { engine().seed(value); }
};

}  // namespace stage
