#pragma once
// The generator of the random play-outs: xoshiro128++ (four 32-bit words of
// state, a handful of shifts and adds a draw), seeded through splitmix64 so
// that any 64-bit value, 0 included, gives a valid state. A draw below n is
// the high word of the 32-bit value times n: no division and no rejection
// loop. Its bias, at most n / 2^32, is far below anything a play-out's few
// dozen moves could show.
#include <array>
#include <bit>
#include <cstdint>

namespace engine::core::random {

class PlayoutGenerator {
public:
    using result_type = std::uint32_t;

    constexpr PlayoutGenerator() { seed(1); }
    constexpr explicit PlayoutGenerator(std::uint64_t value) { seed(value); }

    // Two splitmix64 outputs of consecutive counters: distinct, so never
    // both zero, and the state is never all zero.
    constexpr void seed(std::uint64_t value) {
        for (unsigned half = 0; half < 2; ++half) {
            const std::uint64_t word = splitMix(value);
            state_[2 * half] = static_cast<std::uint32_t>(word);
            state_[2 * half + 1] = static_cast<std::uint32_t>(word >> 32);
        }
    }

    constexpr std::uint32_t operator()() {
        const std::uint32_t result = std::rotl(state_[0] + state_[3], 7) + state_[0];
        const std::uint32_t shifted = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = std::rotl(state_[3], 11);
        return result;
    }

    // A value in [0, n), for n of at least 1.
    constexpr std::uint32_t below(std::uint32_t n) {
        return static_cast<std::uint32_t>((std::uint64_t{(*this)()} * n) >> 32);
    }

    static constexpr std::uint32_t min() { return 0; }
    static constexpr std::uint32_t max() { return ~std::uint32_t{0}; }

    constexpr bool operator==(const PlayoutGenerator&) const = default;

private:
    static constexpr std::uint64_t splitMix(std::uint64_t& counter) {
        std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine::core::random
