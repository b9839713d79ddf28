/*
 * Adds chips within fixed limits, gives the stakes and starting chips, and writes amounts either
 * shortened with a suffix or grouped in full through a locale facet.
 */
#include "app/components/Money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

#include "app/components/DataKey.h"
#include "app/components/MyNumPunct.h"
#include "gx/data/Data.h"
#include "platform/core/base/Random.h"

namespace lanterra {
namespace {

// 10^18 and more (up to the 9.2 * 10^18 a long long holds) needs a sixth
// suffix; without it such an amount would print as a bare "9".
constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T", "Q", "Qi"};

std::size_t countDigits(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != '.'; }));
}

}  // namespace

long long addChips(long long chips, long long change) {
    long long sum = 0;
    // A sum overflows only when both amounts have the same sign, so the sign of `change` tells
    // which limit to return.
    if (__builtin_add_overflow(chips, change, &sum))
        return change > 0 ? MaxChips : -MaxChips;
    return std::clamp(sum, -MaxChips, MaxChips);
}

std::array<long long, 11> getBettingMoneys() {
    return {1000, 5000, 10000, 20000, 50000, 70000, 100000, 200000, 500000, 1000000, 2000000};
}

long long generateInitialMoney(long long stake) {
    return stake * stage::Random::between(30, 70);
}

std::string formatMoney(long long value, bool showSign) {
    if (value == 0)
        return showSign ? "±0" : "0";
    // Converting before taking the absolute value also copes with the lowest long long, whose
    // negation does not fit.
    double x = std::fabs(static_cast<double>(value));
    std::size_t n = 0;
    while (x >= 1000 && n + 1 < std::size(kSuffixes)) {
        x /= 1000;
        ++n;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", x);
    std::string text = buffer;
    // Drops characters from the end until four digits are left: 123456 arrives as "123.456",
    // becomes "123.4" and ends as "123.4K".
    while (countDigits(text) >= 5)
        text.pop_back();
    // Zeros go only from behind a point: "100.0" becomes "100" and no shorter.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    text += kSuffixes[n];
    if (value < 0)
        return "-" + text;
    return showSign ? "+" + text : text;
}

std::string formatThousandMoney(long long value) {
    return formatThousandMoney(value, gx::get<Data<DataKey::InterfaceLanguage>>());
}

std::string formatThousandMoney(long long value, Language language) {
    std::ostringstream out;
    // The locale takes ownership of the facet, so nothing deletes it here.
    out.imbue(std::locale(std::locale::classic(),
                          new MyNumPunct(language == Language::English ? ',' : '.')));
    out << value;
    return out.str();
}

}  // namespace lanterra
