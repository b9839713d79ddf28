/*
 * Guards the table that ties each data key to its id, value kind and fallback. Compile-time checks
 * pin the ids and types of several keys, and the tests then walk the table, look up ids that must
 * not be in it, and try stored texts against the kinds.
 */
#include <gtest/gtest.h>

#include "app/components/DataKey.h"

namespace lanterra {
namespace {

// A changed id or value type of one of these keys stops the build here, before a test runs.
static_assert(std::is_same_v<Data<DataKey::Money>, gx::DataInfo<18, long long, unsigned>>);
static_assert(std::is_same_v<Data<DataKey::InterfaceLanguage>, gx::DataInfo<13, Language>>);
static_assert(std::is_same_v<Data<DataKey::RateState>, gx::DataInfo<23, AppRate>>);
static_assert(std::is_same_v<Data<DataKey::ShowRemainingCards>, gx::DataInfo<3, bool>>);
static_assert(std::is_same_v<Data<DataKey::SavedScoreGame>, gx::DataInfo<5, std::string>>);
static_assert(std::is_same_v<Data<DataKey::Stars>, gx::DataInfo<33, int>>);
static_assert(std::is_same_v<Data<DataKey::LastRewardTime>, gx::DataInfo<34, long long>>);

TEST(DataKeyTest, EveryIdIsListedOnceAndNoneIsRetired) {
    for (const auto& entry : DataKeyTable) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_FALSE(isRefusedDataId(toId(entry.key)));
        // Compares addresses, not contents: if two entries shared an id, the lookup could return
        // only one of them and the other would fail.
        EXPECT_EQ(findDataKeyEntry(toId(entry.key)), &entry);
        // A fallback has to pass the same check as a stored text, except where the current time
        // takes its place.
        EXPECT_TRUE(isValidText(entry.kind, std::string(entry.fallback)) || entry.fallbackIsNow);
    }
}

TEST(DataKeyTest, RetiredAndUnknownIds) {
    for (unsigned id : {12u, 24u, 30u, 35u, 44u, 1000u}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isRefusedDataId(id));
        EXPECT_EQ(findDataKeyEntry(id), nullptr);
    }
    // Unlisted but not retired: kept as plain text.
    EXPECT_FALSE(isRefusedDataId(11));
    EXPECT_EQ(findDataKeyEntry(11), nullptr);
}

TEST(DataKeyTest, StoredTextValidation) {
    struct Case {
        ValueKind kind;
        const char* text;
        bool valid;
        const char* why;
    };
    // The number rows sit at the edges of their types: 4294967295 fits 32 unsigned bits and one
    // more does not, and 9223372036854775808 is one past the largest long long. The whole text
    // must be the number, so a leading space or trailing letters make it invalid.
    const Case rows[] = {
        {ValueKind::Bool, "1", true, "true"},
        {ValueKind::Bool, "true", false, "spelled out"},
        {ValueKind::Unsigned, "4294967295", true, "largest"},
        {ValueKind::Unsigned, "4294967296", false, "too large"},
        {ValueKind::Unsigned, "-1", false, "negative"},
        {ValueKind::Unsigned, "12abc", false, "trailing letters"},
        {ValueKind::Unsigned, "", false, "empty"},
        {ValueKind::Int, "-2147483648", true, "smallest"},
        {ValueKind::LongLong, "9223372036854775808", false, "overflow"},
        {ValueKind::LongLong, " 5", false, "leading space"},
        {ValueKind::Language, "1", true, "English"},
        {ValueKind::Language, "2", false, "no such language"},
        {ValueKind::AppRate, "3", true, "declined"},
        {ValueKind::AppRate, "4", false, "no such answer"},
        {ValueKind::String, "anything at all", true, "text"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(isValidText(row.kind, row.text), row.valid);
    }
}

}  // namespace
}  // namespace lanterra
