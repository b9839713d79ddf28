#pragma once
// The few bit tricks the card masks need, in one place.
#include <bit>
#include <cstdint>

namespace engine::core::bits {

constexpr unsigned lowestBit(std::uint64_t mask) {
    return static_cast<unsigned>(std::countr_zero(mask));
}
constexpr unsigned highestBit(std::uint64_t mask) {
    return 63u - static_cast<unsigned>(std::countl_zero(mask));
}
constexpr unsigned count(std::uint64_t mask) {
    return static_cast<unsigned>(std::popcount(mask));
}
constexpr std::uint64_t clearLowest(std::uint64_t mask) {
    return mask & (mask - 1);
}
constexpr std::uint64_t bit(unsigned index) {
    return std::uint64_t{1} << index;
}

}  // namespace engine::core::bits
