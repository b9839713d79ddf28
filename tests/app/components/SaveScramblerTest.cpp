/*
 * Checks the scrambling of save text from both sides: what scramble writes for a given key, and
 * what unscramble gives back or refuses. Each test builds its own scrambler, so no state passes
 * between them.
 */
#include <gtest/gtest.h>

#include "app/components/SaveScrambler.h"

namespace lanterra {
namespace {

TEST(SaveScramblerTest, EachByteBecomesTwoLowerCaseHexDigits) {
    const SaveScrambler scrambler("k7Qv2LmX9pRt4WzB8nYc3HdF6sJa1GeU");
    // The last row is given its length of 2, because a string built from the bare literal would
    // stop at the leading zero byte; it puts 0x00 and 0xff through the round trip.
    for (const std::string& text : {std::string(), std::string("{}"), std::string("{\"0\":\"1\"}"),
                                    std::string(100, 'x'), std::string("\0\xff", 2)}) {
        SCOPED_TRACE(text);
        const std::string data = scrambler.scramble(text);
        EXPECT_EQ(data.size(), 2 * text.size());
        EXPECT_EQ(data.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(scrambler.unscramble(data), text);
    }
}

TEST(SaveScramblerTest, TheKeyRepeatsAndIsXoredIn) {
    const SaveScrambler scrambler("AB");
    // 'a' ^ 'A' = 0x20, 'a' ^ 'B' = 0x23, then the key starts over.
    EXPECT_EQ(scrambler.scramble("aaa"), "202320");
}

TEST(SaveScramblerTest, UpperCaseDigitsReadTheSame) {
    const SaveScrambler scrambler("key");
    const std::string data = scrambler.scramble("{\"18___0\":\"5\"}");
    std::string upper = data;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(scrambler.unscramble(upper), scrambler.unscramble(data));
}

// Without a key the hex step is skipped as well, so unscramble accepts text that would be refused
// under a key.
TEST(SaveScramblerTest, AnEmptyKeyLeavesTheTextAsItIs) {
    const SaveScrambler scrambler("");
    EXPECT_EQ(scrambler.scramble("{\"a\":\"b\"}"), "{\"a\":\"b\"}");
    EXPECT_EQ(scrambler.unscramble("not hex at all"), "not hex at all");
}

TEST(SaveScramblerTest, DataThatIsNotHexPairsIsRefused) {
    const SaveScrambler scrambler("key");
    struct Bad {
        const char* why;
        std::string data;
    };
    const Bad rows[] = {
        {"odd length (truncated)", "7b2"},
        {"letters past f", "7g"},
        {"a space", "7b 2"},
        {"a sign", "-1"},
        {"a line end", "7b\n"},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        // A refusal is an empty optional, never partly decoded text.
        EXPECT_FALSE(scrambler.unscramble(row.data));
    }
}

}  // namespace
}  // namespace lanterra
