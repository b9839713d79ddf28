#pragma once
// A set of cards is one 64-bit mask: bit id is set when card id is in the set.
// Bits 52..63 stay clear. Every set operation is a couple of bit operations.
#include <compare>
#include <cstdint>
#include <type_traits>

#include "engine/core/Bits.h"
#include "engine/core/Card.h"
#include "engine/core/StaticVector.h"

namespace engine::core {

namespace detail {

struct CardCollectionBase {
    std::uint64_t mask = 0;
    constexpr bool operator==(const CardCollectionBase&) const = default;
    // Orders masks as unsigned numbers; for two disjoint sets of one kind
    // that is the order of their highest cards.
    constexpr auto operator<=>(const CardCollectionBase&) const = default;
};

}  // namespace detail

template <class RankOrder = StandardRankOrder, class SuitOrder = StandardSuitOrder>
struct CardCollection : detail::CardCollectionBase {
    using CardType = Card<RankOrder, SuitOrder>;
    static constexpr std::uint64_t kDeckMask = (std::uint64_t{1} << 52) - 1;
    static constexpr std::uint64_t kTwosMask = std::uint64_t{0xF} << 48;

    constexpr CardCollection() = default;
    constexpr explicit CardCollection(std::uint64_t cardMask)
        : detail::CardCollectionBase{cardMask} {}
    template <class... Cards>
    static constexpr CardCollection of(Cards... cards) {
        return CardCollection{}.insert(cards...);
    }
    static constexpr CardCollection deck() { return CardCollection{kDeckMask}; }
    static constexpr CardCollection rankGroup(unsigned rank) {
        return CardCollection{std::uint64_t{0xF} << (4 * rank)};
    }

    template <class... Cards>
    constexpr CardCollection& insert(Cards... cards) {
        ((mask |= bits::bit(cards.id)), ...);
        return *this;
    }

    constexpr bool empty() const { return mask == 0; }
    constexpr unsigned size() const { return bits::count(mask); }
    constexpr bool contains(CardType card) const { return (mask >> card.id) & 1u; }
    constexpr bool contains(CardCollection other) const { return (other.mask & ~mask) == 0; }
    constexpr CardType lowest() const { return CardType{bits::lowestBit(mask)}; }
    constexpr CardType highest() const { return CardType{bits::highestBit(mask)}; }
    // Suits of rank r present, as a 4-bit group (bit k is suit k).
    constexpr unsigned suitsOfRank(unsigned rank) const {
        return static_cast<unsigned>(mask >> (4 * rank)) & 0xFu;
    }
    constexpr unsigned twoCount() const { return bits::count(mask & kTwosMask); }

    // The card with the i-th lowest id (i below size()).
    constexpr CardType operator[](unsigned i) const {
        std::uint64_t m = mask;
        for (; i > 0; --i)
            m = bits::clearLowest(m);
        return CardType{bits::lowestBit(m)};
    }

    constexpr CardCollection operator|(CardCollection o) const {
        return CardCollection{mask | o.mask};
    }
    constexpr CardCollection operator&(CardCollection o) const {
        return CardCollection{mask & o.mask};
    }
    constexpr CardCollection operator^(CardCollection o) const {
        return CardCollection{mask ^ o.mask};
    }
    constexpr CardCollection operator-(CardCollection o) const {
        return CardCollection{mask & ~o.mask};
    }
    constexpr CardCollection& operator|=(CardCollection o) {
        mask |= o.mask;
        return *this;
    }
    constexpr CardCollection& operator^=(CardCollection o) {
        mask ^= o.mask;
        return *this;
    }
    constexpr CardCollection& operator-=(CardCollection o) {
        mask &= ~o.mask;
        return *this;
    }
};

static_assert(std::is_trivially_copyable_v<CardCollection<>> && sizeof(CardCollection<>) == 8);

}  // namespace engine::core

namespace engine {

// The cards of a collection in ascending id order.
template <std::uint32_t N, class RO, class SO>
constexpr StaticVector<core::Card<RO, SO>, N> getCards(core::CardCollection<RO, SO> collection) {
    StaticVector<core::Card<RO, SO>, N> cards;
    for (std::uint64_t m = collection.mask; m != 0; m = core::bits::clearLowest(m)) {
        cards.push_back(core::Card<RO, SO>{core::bits::lowestBit(m)});
    }
    return cards;
}

}  // namespace engine
