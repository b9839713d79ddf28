// The rules page: its sections come from a data file, bad files are refused
// with their reason, and the home menu opens it in the interface language.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/interfaces/home-scene/ExpandedMenu.h"
#include "app/interfaces/home-scene/HomeLoaders.h"
#include "app/interfaces/home-scene/HowToPlayDialog.h"
#include "app/interfaces/home-scene/HowToPlayGuide.h"
#include "app/widgets/MultilingualLabel.h"
#include "engine/core/Description.h"
#include "platform/ui/ScrollView.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra {
namespace {

// Reads the whole file into one string. If it can't be opened the string is empty, which the
// parser refuses as "not JSON", so a missing file shows up as a failed parse in the tests that use
// it.
std::string shippedGuide() {
    std::ifstream in(std::string(THIRTEEN_SOURCE_RESOURCES) + "/" + HowToPlayGuide::File);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HowToPlayGuideTest, TheShippedGuideExplainsTheRulesWithCards) {
    std::string error;
    const auto sections = HowToPlayGuide::parse(shippedGuide(), error);
    // Stops the test here on a refused guide, since the lines below dereference the result. The
    // parser's reason is printed with the failure.
    ASSERT_TRUE(sections) << error;
    std::vector<std::string> titles;
    for (const auto& section : *sections)
        titles.push_back(section.title);
    // The comparison is by order as well as content: the sections must come in the order in which
    // the page explains them.
    const std::vector<std::string> expected = {
        "how_to_play_aim_title",        "how_to_play_combinations_title",
        "how_to_play_beating_title",    "how_to_play_twos_title",
        "how_to_play_standard_title",   "how_to_play_instant_wins_title",
        "how_to_play_first_lead_title", "how_to_play_out_on_twos_title",
        "how_to_play_freezing_title",   "how_to_play_chips_title",
        "how_to_play_points_title"};
    EXPECT_EQ(titles, expected);
    ASSERT_EQ(sections->at(1).examples.size(), 6u) << "one picture for each kind of play";
    // The description is made from the parsed cards, so this checks that the card text was
    // understood and not merely copied. The second example is a pair of nines.
    EXPECT_EQ(engine::getDescription(sections->at(1).examples[1].cards), "9♠ 9♣");
}

// The page explains the rules chosen and no other: the strict set's sections
// never show under the standard set, and a switch's section only when the
// switch differs from the usual rules.
TEST(HowToPlayGuideTest, ThePageShowsTheSectionsOfTheChosenRules) {
    using engine::tarn::Rules;
    using engine::tarn::RuleSet;
    struct Case {
        const char* name;
        Rules rules;
        std::vector<std::string> shown;  // titles, beside the sections for every rule set
    };
    // Listed in file order, because the titles are collected in that order and compared as a
    // sequence.
    const std::vector<std::string> strictOnly = {
        "how_to_play_combinations_title", "how_to_play_beating_title", "how_to_play_twos_title"};
    Rules standard;
    standard.set = RuleSet::Standard;
    // Each of the three switches is turned away from its usual value: instant wins are normally
    // off, the other two on. The rule set stays the default, strict, so the strict sections show
    // too.
    Rules switched;
    switched.instantWins = true;
    switched.firstLead3s = false;
    switched.outOnTwos = false;
    std::vector<std::string> switchedTitles = strictOnly;
    switchedTitles.insert(switchedTitles.end(),
                          {"how_to_play_instant_wins_title", "how_to_play_first_lead_title",
                           "how_to_play_out_on_twos_title"});
    const Case cases[] = {
        {"strict", Rules{}, strictOnly},
        {"standard", standard, {"how_to_play_standard_title"}},
        {"every switch turned", switched, switchedTitles},
    };
    std::string error;
    const auto sections = HowToPlayGuide::parse(shippedGuide(), error);
    ASSERT_TRUE(sections) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> shown;
        for (const auto& section : *sections) {
            // Sections without a condition show under every rule set and are left out of the
            // comparison. Of the eleven shipped sections that is four: three belong to the strict
            // set, one to the standard set and three to the switches.
            if (HowToPlayGuide::holds(section, c.rules) && !section.when.empty())
                shown.push_back(section.title);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(HowToPlayGuideTest, BadGuidesAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The cases go from the outside in: the document, the list of sections, a section, its
    // examples and its condition. A "sections" that is an object gets the same reason as one that
    // is absent.
    const Case cases[] = {
        {"", "not JSON"},
        {"[1, 2]", "no list of \"sections\""},
        {R"({"sections": {}})", "no list of \"sections\""},
        {R"({"sections": [7]})", "a section is not an object"},
        {R"({"sections": [{"title": "t"}]})", "a section needs the texts \"title\" and \"text\""},
        {R"({"sections": [{"title": "t", "text": "x", "examples": 3}]})",
         "\"examples\" of t is not a list"},
        {R"({"sections": [{"title": "t", "text": "x", "examples": [{"cards": "3s"}]}]})",
         "an example needs the texts \"cards\" and \"caption\""},
        {R"({"sections": [{"title": "t", "text": "x", "examples": [{"cards": "3z", "caption": "c"}]}]})",
         "example \"3z\": "},
        {R"({"sections": [{"title": "t", "text": "x", "when": "loose"}]})",
         "\"when\" of t names no rule set or switch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(HowToPlayGuide::parse(c.text, error));
        // Asks only that the message starts with the reason. The bad card "3z" needs this, because
        // the reason listed for it ends at the colon and details may follow.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

class HowToPlayDialogTest : public testing::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Has to come before a menu is created, since the loaders registered here build the home
        // screen's nodes.
        registerHomeLoaders(stage::NodeLoaderLibrary::getInstance());
    }
    // The texts the page shows, top to bottom.
    static std::vector<std::string> pageTexts(const HowToPlayDialog& dialog) {
        std::vector<std::string> texts;
        // Goes down exactly two levels, from the page to its content and to the content's
        // children. Children that aren't labels, such as pictures, are skipped by the cast.
        for (stage::Node* content : dialog.getPage()->getChildren()) {
            for (stage::Node* child : content->getChildren()) {
                if (auto* label = dynamic_cast<MultilingualLabel*>(child))
                    texts.push_back(label->getString());
            }
        }
        return texts;
    }
};

TEST_F(HowToPlayDialogTest, TheMenuOpensThePageInTheInterfaceLanguage) {
    // One slot per language, indexed by the enum's number, so this relies on there being two
    // languages numbered 0 and 1.
    std::vector<std::string> shown[2];
    for (const Language language : AllLanguages) {
        SCOPED_TRACE(getLanguageCode(language));
        // Set before the menu and the dialog are built, so that both are made in this language.
        gx::set<Data<DataKey::InterfaceLanguage>>(language);
        stage::RefPtr<ExpandedMenu> menu(ExpandedMenu::createNode());
        ASSERT_TRUE(menu);
        scene_->addChild(menu.get());
        menu->onButtonHowToPlayPressed();
        step(3);
        auto* dialog = top<HowToPlayDialog>();
        ASSERT_NE(dialog, nullptr);
        // Under the default strict rules: the four sections shown for every rule set plus the
        // three strict ones.
        EXPECT_EQ(dialog->getSectionCount(), 7u);
        const auto texts = pageTexts(*dialog);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), text("how_to_play_aim_title"));
        // Searches inside each line, so a "null" in the middle of a longer text is caught too.
        for (const std::string& line : texts)
            EXPECT_EQ(line.find("null"), std::string::npos) << line;
        shown[static_cast<int>(language)] = texts;
        dialog->onBackButtonPressed();
        // Gives the dialog time to close. The stack must be empty before the next language opens
        // its own page.
        step(30);
        EXPECT_TRUE(stack().empty());
        menu->removeFromParent();
    }
    EXPECT_NE(shown[0], shown[1]);
}

}  // namespace
}  // namespace lanterra
