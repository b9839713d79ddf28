/*
 * Packs a card into one small integer and reads rank, suit and colour back with shifts and masks.
 * The low two bits hold the suit and the bits above them the rank, and every test below rests on
 * that layout. The order types are carried only as template parameters and do not change the id.
 */
#pragma once
// One card is its id: rank order × 4 + suit order, so 3♠ = 0 and 2♥ = 51.
// Comparing ids compares rank first, then suit.
#include <cstdint>
#include <type_traits>

#include "engine/core/CardOrder.h"

namespace engine::core {

template <class RankOrder = StandardRankOrder>
struct CardRank {
    using Order = RankOrder;
    unsigned value = 0;  // order value 0..12; 0 is the 3, 12 the 2
    constexpr auto operator<=>(const CardRank&) const = default;
};

template <class SuitOrder = StandardSuitOrder>
struct CardSuit {
    using Order = SuitOrder;
    unsigned value = 0;  // 0 ♠, 1 ♣, 2 ♦, 3 ♥; bit 1 is the colour (set = red)
    constexpr bool isRed() const { return (value & 2u) != 0; }
    constexpr auto operator<=>(const CardSuit&) const = default;
};

namespace detail {

// Holds the id and its comparison outside the template, so they do not depend on the order types.
struct CardBase {
    std::uint32_t id = 0;
    constexpr auto operator<=>(const CardBase&) const = default;
};

}  // namespace detail

template <class RankOrder = StandardRankOrder, class SuitOrder = StandardSuitOrder>
struct Card : detail::CardBase {
    using Rank = CardRank<RankOrder>;
    using Suit = CardSuit<SuitOrder>;
    static constexpr unsigned kCount = 52;
    // The twos have rank value 12, and 12 × 4 = 48.
    static constexpr unsigned kFirstTwo = 48;

    constexpr Card() = default;
    // The id is not checked; callers keep it below kCount.
    constexpr explicit Card(std::uint32_t cardId) : detail::CardBase{cardId} {}
    // The 10♥ has rank value 7 and suit 3, giving 31; back again, 31 >> 2 = 7 and 31 & 3 = 3.
    constexpr Card(Rank rank, Suit suit) : detail::CardBase{rank.value * 4 + suit.value} {}

    constexpr Rank rank() const { return Rank{id >> 2}; }
    constexpr Suit suit() const { return Suit{id & 3u}; }
    constexpr bool isTwo() const { return id >= kFirstTwo; }
    constexpr bool isRed() const { return (id & 2u) != 0; }

    // Below 4 means that only suit bits differ: 31 ^ 28 = 3 is one rank, 31 ^ 32 = 63 is not.
    constexpr bool isSameRank(Card other) const { return (id ^ other.id) < 4; }
    constexpr bool isSameSuit(Card other) const { return ((id ^ other.id) & 3u) == 0; }
    constexpr bool isSameColor(Card other) const { return ((id ^ other.id) & 2u) == 0; }
};

static_assert(std::is_trivially_copyable_v<Card<>> && sizeof(Card<>) == 4);

}  // namespace engine::core
