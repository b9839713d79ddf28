// The shipped string tables: both load, hold the same keys, and have a text
// for every key the game's code asks for.
#include <gtest/gtest.h>

#include <set>

#include "app/common/LanguageSwitcher.h"
#include "app/components/PlayerProfile.h"
#include "platform/files/FileUtils.h"

namespace lanterra {
namespace {

// Works on the real resource folder instead of tables written for the test, so a mistake in a
// translation file fails here.
class StringTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The search paths are emptied so that tables come from the resource root alone and not
        // from a folder set by an earlier test. Both languages are loaded again because the
        // switcher is a singleton and may still hold another test's tables.
        files_.setResourceRoot(THIRTEEN_RESOURCES_DIR);
        files_.setSearchPaths({});
        ASSERT_TRUE(switcher_.loadDictionary(Language::English, "en"));
        ASSERT_TRUE(switcher_.loadDictionary(Language::Vietnamese, "vi"));
    }
    // FileUtils is shared by the whole process, so the root is put back for the tests that follow.
    void TearDown() override { files_.setResourceRoot(""); }

    stage::FileUtils& files_ = stage::FileUtils::getInstance();
    LanguageSwitcher& switcher_ = LanguageSwitcher::getInstance();
};

TEST_F(StringTablesTest, BothTablesHaveTheSameKeysAndNoEmptyText) {
    // One set per language, indexed by the enum's value, which must therefore be 0 or 1. The
    // dictionary maps a key to its texts by language, so a key missing from one language ends up
    // in just one set and the comparison fails.
    std::set<std::string> keys[2];
    for (const auto& [key, texts] : switcher_.getDictionary()) {
        for (const auto& [language, text] : texts) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(text.empty());
            keys[static_cast<int>(language)].insert(key);
        }
    }
    EXPECT_EQ(keys[0], keys[1]);
}

// The list is kept by hand: a new key used in the code has to be added here to be covered.
TEST_F(StringTablesTest, EveryKeyTheCodeUsesHasATextInBothLanguages) {
    std::vector<std::string> required = {
        "info_dialog_yes",
        "info_dialog_no",
        "info_dialog_ok",
        "info_dialog_ask_for_resume",
        "info_dialog_abort_game",
        "info_dialog_no_ads",
        "info_dialog_ads_cancelled",
        "received_money_with_amount",
        "money_dialog_amount",
        "game_scene_new_match",
        "lucky_star_hint",
        "lucky_star_success",
        "daily_reward_dialog_hint_money",
        "daily_reward_dialog_hint_time",
        "vip_level_up_layer_result_up",
        "vip_level_up_layer_result_down",
        "ending_score_layer_receive_star",
        "ending_score_layer_take_star",
        "ranking_board_goal",
        "player_name_me",
        "statistics_dialog_wins",
        "statistics_dialog_losses",
        "statistics_dialog_chopped_twos",
        "option_on",
        "option_off",
        "thanks_for_review",
    };
    // Adds difficulty_1 to difficulty_5. The name keys are taken from the profiles themselves, so
    // a new profile is covered without a change here.
    for (int level = 1; level <= 5; ++level)
        required.push_back("difficulty_" + std::to_string(level));
    for (const auto& profile : PlayerProfile::AllProfiles)
        required.push_back(getMultilingualNameKey(profile));
    for (const std::string& key : required) {
        for (Language language : AllLanguages) {
            SCOPED_TRACE(key + " in " + getLanguageCode(language));
            // "{null}" is what getText() returns for a key it cannot find. The trace names the key
            // and the language, and EXPECT lets the loop go on, so one run lists all the gaps.
            EXPECT_NE(switcher_.getText(language, key), "{null}");
        }
    }
}

// The argument must appear in the text and no percent sign may remain. For the goal text, "51" has
// to be found in both languages, which fails if a translator dropped the placeholder. A text with
// a literal %% would fail as well, since it is filled in as a single %.
TEST_F(StringTablesTest, ArgumentsLandInBothLanguages) {
    struct Case {
        const char* key;
        const char* argument;
    };
    for (const Case& row :
         {Case{"info_dialog_abort_game", "80K"}, Case{"received_money_with_amount", "10000"},
          Case{"ending_score_layer_receive_star", "3"}, Case{"ending_score_layer_take_star", "1"},
          Case{"ranking_board_goal", "51"}}) {
        for (Language language : AllLanguages) {
            SCOPED_TRACE(std::string(row.key) + " in " + getLanguageCode(language));
            const std::string text = switcher_.getText(language, row.key, {row.argument});
            EXPECT_NE(text.find(row.argument), std::string::npos) << text;
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
    }
}

// Spot checks with exact strings: a table typed without accents, or read in the wrong encoding,
// would give something other than "Không".
TEST_F(StringTablesTest, TheVietnameseTableIsWrittenWithDiacritics) {
    EXPECT_EQ(switcher_.getText(Language::Vietnamese, "info_dialog_no"), "Không");
    EXPECT_EQ(switcher_.getText(Language::Vietnamese, "difficulty_3"), "Trung bình");
    EXPECT_EQ(switcher_.getText(Language::English, "difficulty_3"), "Normal");
}

}  // namespace
}  // namespace lanterra
