/*
 * Tests text lookup by language and key, the filling of % placeholders, reloading of tables and
 * storage of the chosen language. The fixture writes small Vietnamese and English tables to a
 * temporary folder and loads them before each test. Some tests then rewrite the English table and
 * load it again, using the Vietnamese one to show that the other language is untouched. Missing
 * texts and arguments are checked twice, by the returned string and by the assertion count.
 */
#include <gtest/gtest.h>

#include "app/common/LanguageSwitcher.h"
#include "tests/app/common/LanguageFixture.h"

namespace lanterra {
namespace {

class LanguageSwitcherTest : public testing::LanguageFixture {};

TEST_F(LanguageSwitcherTest, LooksTextsUpByLanguageAndKey) {
    EXPECT_EQ(switcher_.getText(Language::Vietnamese, "hello"), "Xin chào");
    EXPECT_EQ(switcher_.getText(Language::English, "hello"), "Hello");
    EXPECT_EQ(assertions_, 0);
}

// The null key is a legitimate value and reads "null" without an assertion. A key that is absent
// from the requested language reads "{null}" and raises one, even when the other language has it.
TEST_F(LanguageSwitcherTest, MissingTextsReadNullMarkers) {
    struct Case {
        const char* why;
        Language language;
        std::string key;
        const char* text;
        int assertions;
    };
    const Case rows[] = {
        {"the null key", Language::Vietnamese, LanguageSwitcher::NullKey, "null", 0},
        {"an unknown key", Language::English, "no_such_key", "{null}", 1},
        {"keys are case-sensitive", Language::English, "Hello", "{null}", 1},
        {"only in the English table", Language::Vietnamese, "english_only", "{null}", 1},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.why);
        const int before = assertions_;
        EXPECT_EQ(switcher_.getText(row.language, row.key), row.text);
        EXPECT_EQ(assertions_ - before, row.assertions);
    }
    // Pins the key's length, so an accidental edit of the constant is noticed.
    EXPECT_EQ(LanguageSwitcher::NullKey.size(), 28u);
}

// Each % takes the next argument, and %% yields a literal percent without taking one. In "%%%"
// with "7" the first two signs become "%" and the third becomes "7", giving "%7". A placeholder
// without an argument becomes nothing and raises an assertion, whereas an argument that is present
// but empty is silent.
TEST_F(LanguageSwitcherTest, FillsPlaceholders) {
    struct Case {
        const char* why;
        const char* text;
        std::vector<std::string> arguments;
        const char* filled;
        int assertions;
    };
    const Case rows[] = {
        {"one placeholder", "You got % chips", {"5000"}, "You got 5000 chips", 0},
        {"in order", "% vs %", {"a", "b"}, "a vs b", 0},
        {"left-over arguments are ignored", "%!", {"1", "2", "3"}, "1!", 0},
        {"a missing argument leaves nothing", "% and %", {"x"}, "x and ", 1},
        {"no arguments at all", "[%]", {}, "[]", 1},
        {"empty arguments remove both", "% và %", std::vector<std::string>(10), " và ", 0},
        {"double percent is one percent", "100%% sure", {}, "100% sure", 0},
        {"double percent does not use an argument", "%%%", {"7"}, "%7", 0},
        {"the letter after a placeholder is kept", "%s", {"7"}, "7s", 0},
        {"a placeholder at the very end", "end %", {"!"}, "end !", 0},
        {"a lone percent at the end, no argument", "50%", {}, "50", 1},
        {"no placeholders", "plain", {"unused"}, "plain", 0},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.why);
        // The text goes through a real table file and a reload, so each row also covers parsing.
        // The count is read after loading and covers the lookup alone.
        writeTable("en", std::string("<key>t</key><string>") + row.text + "</string>");
        ASSERT_TRUE(switcher_.loadDictionary(Language::English, "en"));
        const int before = assertions_;
        EXPECT_EQ(switcher_.getText(Language::English, "t", row.arguments), row.filled);
        EXPECT_EQ(assertions_ - before, row.assertions);
    }
}

// A reload replaces the language's table as a whole: "amount" is not in the new file and is gone,
// not kept from the old one.
TEST_F(LanguageSwitcherTest, ReloadingOneLanguageKeepsTheOther) {
    writeTable("en", "<key>hello</key><string>Hi</string>");
    ASSERT_TRUE(switcher_.loadDictionary(Language::English, "en"));
    EXPECT_EQ(switcher_.getText(Language::English, "hello"), "Hi");
    EXPECT_EQ(switcher_.getText(Language::English, "amount"), "{null}");
    EXPECT_EQ(switcher_.getText(Language::Vietnamese, "amount", {"9"}), "Bạn nhận được 9 chip");
}

TEST_F(LanguageSwitcherTest, AMissingOrDamagedTableLeavesThatLanguageEmpty) {
    std::filesystem::remove_all(folder_.file("res/configs/en.lproj"));
    // A failed load also clears what was there, so "hello" no longer reads "Hello".
    EXPECT_FALSE(switcher_.loadDictionary(Language::English, "en"));
    EXPECT_EQ(switcher_.getText(Language::English, "hello"), "{null}");
    // A key without a string after it counts as damaged.
    writeTable("en", "<key>broken</key>");
    EXPECT_FALSE(switcher_.loadDictionary(Language::English, "en"));
    EXPECT_EQ(switcher_.getText(Language::Vietnamese, "hello"), "Xin chào");
}

TEST_F(LanguageSwitcherTest, TheCurrentLanguageIsTheStoredOne) {
    EXPECT_EQ(switcher_.getCurrentLanguage(), Language::Vietnamese);
    switcher_.changeLanguage(Language::English);
    EXPECT_EQ(switcher_.getCurrentLanguage(), Language::English);
    // The choice has to survive the restart, which shows that it was saved and not just held in
    // memory.
    restart();
    EXPECT_EQ(switcher_.getCurrentLanguage(), Language::English);
    // No store at all: the documented default.
    preferences_.reset();
    EXPECT_EQ(switcher_.getCurrentLanguage(), Language::Vietnamese);
}

}  // namespace
}  // namespace lanterra
