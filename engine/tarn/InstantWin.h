#pragma once
// Hands that win a deal as dealt, when the match plays with instant wins:
// all four twos, a dragon (one card of every rank from 3 to A), six pairs,
// or five consecutive pairs. Pairs are pairs of the match's rule set.
#include <cstdint>
#include <string_view>

#include "engine/tarn/Rules.h"
#include "engine/tarn/Types.h"

namespace engine::tarn {

enum class InstantWin : std::uint8_t { None, FourTwos, Dragon, SixPairs, FiveConsecutivePairs };

struct InstantWins {
    static InstantWin find(CardCollection hand, RuleSet set);
    // "four twos", "dragon", "six pairs", "five consecutive pairs"; "none".
    static std::string_view name(InstantWin win);
    // The key of the win's explanation in the string tables.
    static std::string_view textKey(InstantWin win);
};

}  // namespace engine::tarn
