#pragma once
// Chips: the stake table, the chips a computer seat sits down with, and the
// two ways amounts are written (short "123.4K", full "1.234.567"). Every
// amount the user reads goes through one of them.
#include <array>
#include <string>

#include "app/common/Language.h"

namespace lanterra {

// The most chips a seat holds, and the deepest debt: every addition to chips
// stops here rather than wrapping round. Just under 10^18: far beyond any
// amount play reaches, and far enough from the end of a long long that two
// amounts held within it add up without overflowing.
constexpr long long MaxChips = 999'999'999'999'999'999LL;

// `chips` + `change`, held within [-MaxChips, MaxChips].
long long addChips(long long chips, long long change);

std::array<long long, 11> getBettingMoneys();

// The stake times a whole number drawn uniformly from [30, 70] with the
// engine's shared generator.
long long generateInitialMoney(long long stake);

// At most four significant digits, cut (not rounded) after three decimals,
// with K, M, B, T, Q for each factor of 1000 and Qi past that; "±0" for zero
// with a sign.
std::string formatMoney(long long value, bool showSign = false);

// Grouped by three as the language writes it: "1.234.567" in Vietnamese,
// "1,234,567" in English; without a language, in the interface language.
std::string formatThousandMoney(long long value);
std::string formatThousandMoney(long long value, Language language);

}  // namespace lanterra
