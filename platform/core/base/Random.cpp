/*
 * Draws integers and floats from one generator, created on first use, so each draw advances the
 * sequence for all callers.
 */
#include "platform/core/base/Random.h"

namespace stage {

std::mt19937& Random::engine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine());
}

float Random::unit() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine());
}

}  // namespace stage
