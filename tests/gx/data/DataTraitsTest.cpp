/*
 * Pins the text form that DataTraits gives to bools, numbers, strings and enumerations, in both
 * directions, and the exceptions that malformed text raises. Writing and reading are each compared
 * with literal texts instead of with each other, so a change of format fails even if store and
 * load still agree. The closing tests cover key suffixes and a streaming toString helper.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gx/data/DataFormat.h"
#include "gx/data/DataTraits.h"
#include "gx/data/ToString.h"

namespace gx {
namespace {

// The gap between 1 and 7 tells the underlying value from an ordinal: Green must be stored as "7",
// where its position would give "2".
enum class Colour { Red = 0, Blue = 1, Green = 7 };

TEST(DataTraitsTest, WriteForms) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // The unsigned rows hold the largest 32-bit and 64-bit values, so a detour through a signed
    // type would show up as a negative number. Floating-point values carry six decimals, so 5.5f
    // becomes "5.500000".
    const Case rows[] = {
        {"true", DataTraits<bool>::store(true), "1"},
        {"false", DataTraits<bool>::store(false), "0"},
        {"negative int", DataTraits<int>::store(-12), "-12"},
        {"long long", DataTraits<long long>::store(-9000000000LL), "-9000000000"},
        {"unsigned", DataTraits<unsigned>::store(4294967295u), "4294967295"},
        {"unsigned long long", DataTraits<unsigned long long>::store(18446744073709551615ULL),
         "18446744073709551615"},
        {"float", DataTraits<float>::store(5.5f), "5.500000"},
        {"double", DataTraits<double>::store(-0.25), "-0.250000"},
        {"text", DataTraits<std::string>::store("Xin chào"), "Xin chào"},
        {"enumeration", DataTraits<Colour>::store(Colour::Green), "7"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.text, row.expected);
    }
}

TEST(DataTraitsTest, ReadForms) {
    EXPECT_TRUE(DataTraits<bool>::load("1"));
    EXPECT_FALSE(DataTraits<bool>::load("0"));
    EXPECT_EQ(DataTraits<int>::load("-12"), -12);
    EXPECT_EQ(DataTraits<long long>::load("20000"), 20000);
    EXPECT_EQ(DataTraits<unsigned>::load("3"), 3u);
    EXPECT_EQ(DataTraits<unsigned long long>::load("18446744073709551615"),
              18446744073709551615ULL);
    EXPECT_FLOAT_EQ(DataTraits<float>::load("-4.500000"), -4.5f);
    // Empty text is a valid string value, although the same text makes the bool and number
    // decoders throw.
    EXPECT_EQ(DataTraits<std::string>::load(""), "");
    EXPECT_EQ(DataTraits<Colour>::load("1"), Colour::Blue);
    // Leading digits followed by other characters decode to the number.
    EXPECT_EQ(DataTraits<int>::load("42abc"), 42);
}

TEST(DataTraitsTest, BadTextsRaiseTheDecodersErrors) {
    struct Bad {
        const char* name;
        // Wrapping the read delays decoding until EXPECT_THROW calls it; a direct call would throw
        // while the table is being built.
        std::function<void()> read;
        // True for well-formed digits that exceed the type, which raise std::out_of_range; false
        // for text that does not begin with a usable value.
        bool overflow;
    };
    const Bad rows[] = {
        {"bool spelled out", [] { DataTraits<bool>::load("true"); }, false},
        {"empty bool", [] { DataTraits<bool>::load(""); }, false},
        {"empty number (nobody answered)", [] { DataTraits<long long>::load(""); }, false},
        {"letters for an int", [] { DataTraits<int>::load("abc"); }, false},
        {"letters for an enumeration", [] { DataTraits<Colour>::load("red"); }, false},
        {"int overflow", [] { DataTraits<int>::load("99999999999"); }, true},
        {"long long overflow", [] { DataTraits<long long>::load("99999999999999999999"); }, true},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.overflow) {
            EXPECT_THROW(row.read(), std::out_of_range);
        } else {
            EXPECT_THROW(row.read(), std::invalid_argument);
        }
    }
    // EXPECT_THROW as used above checks only the type, so the message needs its own try block.
    try {
        DataTraits<bool>::load("yes");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "DataTraits<bool>");
    }
}

TEST(DataTraitsTest, KeyTexts) {
    EXPECT_EQ(DataFormat<>::createKey(), "");
    // Zero still gets a suffix; only the form without a type argument yields an empty key.
    EXPECT_EQ(DataFormat<unsigned>::createKey(0), "___0");
    EXPECT_EQ(DataFormat<unsigned>::createKey(12), "___12");
}

TEST(DataTraitsTest, ToStringStreamsEveryArgumentAndForgetsThePreviousUse) {
    EXPECT_EQ(toString(), "");
    EXPECT_EQ(toString(1, "-", 2.5, '!'), "1-2.5!");
    // A stream that kept its content from the call before would give "1-2.5!3+4?" here. Default
    // stream formatting also turns 4.0 into "4", unlike the six decimals of store.
    EXPECT_EQ(toString(3, "+", 4.0, '?'), "3+4?");
    EXPECT_EQ(toString(std::string("x")), "x");
}

}  // namespace
}  // namespace gx
