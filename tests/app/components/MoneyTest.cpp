/*
 * Checks the money helpers against tables of inputs and expected results: addition of chips that
 * stops at a limit, a short and a grouped text form, the list of stakes and the random starting
 * amount. The table cases trace the row they are on, so a failure names its input. No case depends
 * on another, and the last one seeds the generator itself before it draws.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/components/Money.h"
#include "platform/core/base/Random.h"

namespace lanterra {
namespace {

// The result stays between -MaxChips and MaxChips. The rows with LLONG_MAX and LLONG_MIN would
// overflow if the two numbers were simply added, which is undefined for signed integers, so the
// limit has to be found without forming that sum. The last row shows that the limit is not sticky:
// a loss of 1000 comes off in full.
TEST(MoneyTest, AddingChipsStopsAtTheLimitsInsteadOfWrapping) {
    struct Case {
        const char* what;
        long long chips;
        long long change;
        long long sum;
    };
    const Case rows[] = {
        {"plain", 20000, 50000, 70000},
        {"a loss", 20000, -30000, -10000},
        {"the daily reward on an amount near the largest", 9'223'372'036'854'770'000LL, 50000,
         MaxChips},
        {"just reaching the limit", MaxChips - 5, 5, MaxChips},
        {"past the limit", MaxChips - 5, 6, MaxChips},
        {"the largest change", 1, LLONG_MAX, MaxChips},
        {"the deepest debt", -MaxChips + 1, -2, -MaxChips},
        {"the smallest change", -1, LLONG_MIN, -MaxChips},
        {"from the largest a long long holds", LLONG_MAX, -1, MaxChips},
        {"back from the limit", MaxChips, -1000, MaxChips - 1000},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(addChips(row.chips, row.change), row.sum);
    }
}

TEST(MoneyTest, FormatMoneyShortForms) {
    struct Case {
        long long value;
        bool showSign;
        const char* text;
    };
    // The rows pin the rounding as well as the suffixes: 123456 gives 123.4K, while 1999999 rises
    // to 2M and 1234567890 to 1.235B. LLONG_MIN is here because its positive counterpart does not
    // fit in a long long, so plain negation cannot be used on it.
    const Case rows[] = {
        {0, true, "±0"},
        {0, false, "0"},
        {999, false, "999"},
        {1000, false, "1K"},
        {1500, false, "1.5K"},
        {20000, false, "20K"},
        {123456, false, "123.4K"},
        {1999999, false, "2M"},
        {-5000, true, "-5K"},
        {-5000, false, "-5K"},
        {70000, true, "+70K"},
        {7, true, "+7"},
        {1234567890, false, "1.235B"},
        {2000000000000LL, false, "2T"},
        {3500000000000000LL, false, "3.5Q"},
        {1000000000000000000LL, false, "1Qi"},
        {LLONG_MAX, false, "9.223Qi"},
        {LLONG_MIN, false, "-9.223Qi"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(formatMoney(row.value, row.showSign), row.text);
    }
    // Without the sign argument a gain has no plus.
    EXPECT_EQ(formatMoney(70000), "70K");
}

TEST(MoneyTest, FormatThousandMoneyGroupsByThree) {
    struct Case {
        long long value;
        const char* text;
    };
    for (const Case& row : {Case{0, "0"}, Case{999, "999"}, Case{20000, "20.000"},
                            Case{1234567, "1.234.567"}, Case{-1234567, "-1.234.567"}}) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(formatThousandMoney(row.value, Language::Vietnamese), row.text);
    }
}

// The language picks the separator, a dot for Vietnamese and a comma for English. Below 1000 there
// is none, and the minus stays outside the grouping.
TEST(MoneyTest, FullAmountsAreGroupedAsTheLanguageWritesThem) {
    struct Case {
        long long value;
        Language language;
        const char* text;
    };
    const Case rows[] = {
        {50000, Language::Vietnamese, "50.000"}, {50000, Language::English, "50,000"},
        {10000, Language::English, "10,000"},    {-1234567, Language::English, "-1,234,567"},
        {999, Language::English, "999"},         {2000000, Language::Vietnamese, "2.000.000"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatThousandMoney(row.value, row.language), row.text);
    }
}

TEST(MoneyTest, StakeTable) {
    // Held in one local so that begin() and end() below belong to the same object.
    const auto stakes = getBettingMoneys();
    EXPECT_EQ(stakes.front(), 1000);
    EXPECT_EQ(stakes[3], 20000);
    EXPECT_EQ(stakes.back(), 2000000);
    EXPECT_TRUE(std::is_sorted(stakes.begin(), stakes.end()));
}

TEST(MoneyTest, InitialMoneyIsAMultipleOfTheStakeBetween30And70) {
    stage::Random::seed(11);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const long long money = generateInitialMoney(1000);
        ASSERT_GE(money, 30000);
        ASSERT_LE(money, 70000);
        ASSERT_EQ(money % 1000, 0);
        // Both ends are possible results: 30 and 70 times the stake of 1000. The seed fixes the
        // 2000 draws, so the two flags come out the same on each run.
        sawLow |= money == 30000;
        sawHigh |= money == 70000;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace
}  // namespace lanterra
