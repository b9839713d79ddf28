#pragma once

#include <cstdint>

namespace assets {

// A small seeded generator (splitmix64): the same recipe gives the same noise,
// grain and applause on every machine, which std::uniform_*_distribution does not promise.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint64_t state_;
};

}  // namespace assets
