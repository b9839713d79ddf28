#pragma once
// The card types of this game and the small enumerations every part shares.
#include <cstdint>

#include "engine/core/CardCollection.h"

namespace engine::tarn {

using Card = core::Card<>;
using CardCollection = core::CardCollection<>;
using CardList = StaticVector<Card, 13>;

enum class PointMode : std::uint32_t { Score = 0, Casino = 1 };

enum class PlayerRanking : std::int32_t {
    None = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
    FirstFreezing = 5,
    Frozen = 6,
    FrozenPayer = 7,
};

inline constexpr unsigned kPlayerCount = 4;
inline constexpr unsigned kNoPlayer = 4294967295u;
inline constexpr unsigned kHandSize = 13;
inline constexpr unsigned kTwoRank = 12;

inline constexpr Card card(unsigned rank, unsigned suit) {
    return Card{rank * 4 + suit};
}

}  // namespace engine::tarn
