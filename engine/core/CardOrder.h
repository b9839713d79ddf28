#pragma once
// Maps the natural index of a rank or suit (its place in the naming list) to
// its playing strength (its order value, 0 = weakest).
#include <array>
#include <cstddef>
#include <stdexcept>

namespace engine::core {

template <std::size_t Count, unsigned... Orders>
struct CardOrder {
    static_assert(sizeof...(Orders) == Count, "one order value per entry");
    static constexpr std::size_t size = Count;
    static constexpr std::array<unsigned, Count> orders{Orders...};

    static constexpr unsigned toOrder(unsigned natural) { return orders.at(natural); }

    // The table is searched from the last entry down, as every caller expects.
    static constexpr unsigned convertFromOrder(unsigned order) {
        for (std::size_t i = Count; i-- > 0;) {
            if (orders[i] == order)
                return static_cast<unsigned>(i);
        }
        throw std::out_of_range("order must be in range [0, Count)");
    }
};

// Ranks are named A 2 3 … K and climb 3 … K A 2.
using StandardRankOrder = CardOrder<13, 11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10>;
// Suits are named and climb ♠ ♣ ♦ ♥.
using StandardSuitOrder = CardOrder<4, 0, 1, 2, 3>;

}  // namespace engine::core
