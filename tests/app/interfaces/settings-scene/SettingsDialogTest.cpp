/*
 * Opens the settings dialog, presses its handlers directly and compares three views of each
 * choice: the stored value, what the dialog describes of itself and the texts on its nodes. Values
 * are often written to the store before opening, or behind an open dialog, to show that stored
 * data is read back and that numbers outside the range fall back to something usable. Choices that
 * cycle are pressed until they wrap. Some tests also put nodes into the scene outside the dialog,
 * since a new background or language has to reach those too.
 */
#include <gtest/gtest.h>

#include "app/common/dialogs/BackgroundSprite.h"
#include "app/interfaces/settings-scene/SettingsDialog.h"
#include "app/widgets/MultilingualButton.h"
#include "app/widgets/MultilingualLabel.h"
#include "platform/ui/Button.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra::testing {
namespace {

// Adds ways to look into an open dialog: its own description as JSON, a search for nodes by name
// and a map of the localised texts. The results are snapshots, so they must be taken again after a
// press.
class SettingsDialogTest : public DialogFixture {
protected:
    SettingsDialog* open() { return show(SettingsDialog::openNode()); }
    static nlohmann::json described(const SettingsDialog* dialog) {
        nlohmann::json entry;
        dialog->describeForDump(entry);
        return entry;
    }
    // Looks the indicator up by name among the button's children and then compares pointers, so
    // another node that merely shares the name doesn't count.
    static bool marks(stage::Button* button, stage::Node* indicator) {
        return button->getChildByName(indicator->getName()) == indicator;
    }
    // Searches depth first and returns the first match below `node`; the node itself isn't tested,
    // and null means the name isn't there.
    static stage::Node* named(stage::Node* node, const std::string& name) {
        for (stage::Node* child : node->getChildren()) {
            if (child->getName() == name)
                return child;
            if (stage::Node* found = named(child, name))
                return found;
        }
        return nullptr;
    }
    // Every localised label and button title in the dialog, by node name.
    static std::map<std::string, std::string> texts(stage::Node* node) {
        std::map<std::string, std::string> found;
        for (stage::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<MultilingualLabel*>(child))
                found[child->getName()] = label->getString();
            if (auto* button = dynamic_cast<MultilingualButton*>(child))
                found[child->getName()] = button->getTitleText();
            // merge() leaves a name already in the map alone, so a deeper node doesn't replace one
            // found before it, while a later sibling does through the assignments above. Nodes to
            // be checked by name therefore need names of their own.
            found.merge(texts(child));
        }
        return found;
    }
};

TEST_F(SettingsDialogTest, DifficultyCyclesThroughTheSixLevels) {
    struct Case {
        unsigned stored;
        unsigned next;
    };
    // The last case is the wrap: after level 6 comes 1, as there is no level 0.
    const Case cases[] = {{1, 2}, {3, 4}, {5, 6}, {6, 1}};
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written behind the open dialog, so the press has to start from the store and not from a
        // level remembered at opening.
        gx::set<Data<DataKey::Difficulty>>(c.stored);
        dialog->onChangeDifficultyButtonPressed();
        EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), c.next);
        EXPECT_EQ(dialog->getDifficultyLabel()->getKey(), "difficulty_" + std::to_string(c.next));
        EXPECT_EQ(dialog->getDifficultyLabel()->getString(),
                  text("difficulty_" + std::to_string(c.next)));
    }
    // A fixed wording, because the comparisons above would also hold if label and lookup both fell
    // back to the same placeholder.
    EXPECT_EQ(text("difficulty_6"), "Chuyên gia");
}

TEST_F(SettingsDialogTest, AStoredDifficultyOutsideTheLevelsCountsAsTheDefault) {
    struct Case {
        const char* reason;
        unsigned stored;
    };
    // Both sides of the range 1 to 6 are covered; the huge value would turn negative if it were
    // ever read as a signed 32-bit number.
    const Case cases[] = {{"zero", 0}, {"past the expert level", 7}, {"huge", 4000000000u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        gx::set<Data<DataKey::Difficulty>>(c.stored);
        auto* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDifficultyLabel()->getKey(), "difficulty_3");
        dialog->onChangeDifficultyButtonPressed();
        // The press steps on from the default 3, not from the stored number: 7 leads to 4, neither
        // to 8 nor round to 1.
        EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 4u);
        // Closes this dialog so that the next case reads its stored value in a freshly opened one.
        dialog->onBackButtonPressed();
        step(3);
    }
}

TEST_F(SettingsDialogTest, CardStylesCycleAndShowTheirPictures) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(described(dialog)["cardBack"], "card-back-0.png");
    // Starts at the picture after the default and ends with it, so four presses go once round and
    // leave 0 in the store.
    const char* backs[] = {"card-back-1.png", "card-back-2.png", "card-back-3.png",
                           "card-back-0.png"};
    for (const char* back : backs) {
        dialog->onChangeCardBackStyleButtonPressed();
        EXPECT_EQ(described(dialog)["cardBack"], back);
    }
    EXPECT_EQ(gx::get<Data<DataKey::CardBackStyle>>(), 0u);

    EXPECT_EQ(described(dialog)["cardFront"], "big-icon-K-1.png");
    dialog->onChangeCardFrontStyleButtonPressed();
    EXPECT_EQ(gx::get<Data<DataKey::CardFrontStyle>>(), 1u);
    EXPECT_EQ(described(dialog)["cardFront"], "classic-icon-K-1.png");
    dialog->onChangeCardFrontStyleButtonPressed();
    EXPECT_EQ(gx::get<Data<DataKey::CardFrontStyle>>(), 0u);
}

TEST_F(SettingsDialogTest, StoredStylesWithoutAPictureShowOneThatExists) {
    // Bit 1 is the four-colour deck; bit 2 means nothing.
    gx::set<Data<DataKey::CardFrontStyle>>(5u);
    // Backs run from 0 to 3. A number past them shows the first picture rather than wrapping,
    // which would have made 9 picture 1.
    gx::set<Data<DataKey::CardBackStyle>>(9u);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(described(dialog)["cardFront"], "classic-icon-K-1.png");
    EXPECT_EQ(described(dialog)["cardBack"], "card-back-0.png");
    dialog->onChangeCardFrontStyleButtonPressed();
    // 5 is binary 101: bit 0 chooses the classic faces and bit 2 is dropped, leaving 1. The press
    // then flips bit 0 and stores 0, where keeping the stray bit would have stored 4.
    EXPECT_EQ(gx::get<Data<DataKey::CardFrontStyle>>(), 0u);
}

TEST_F(SettingsDialogTest, IndicatorsSitOnTheChosenAvatarAndBackground) {
    gx::set<Data<DataKey::AvatarIndex>>(4u);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(marks(dialog->getAvatarButton(4), dialog->getAvatarIndicator()));
    EXPECT_TRUE(marks(dialog->getBackgroundButton(1), dialog->getBackgroundIndicator()));
    // Kept for the comparison at the end: the indicator moves from one button to another, and its
    // size must not change on the way.
    const float scale = dialog->getAvatarIndicator()->getScaleX();

    dialog->onChangeAvatarButtonPressed(2);
    dialog->onChangeBackgroundButtonPressed(0);
    EXPECT_EQ(gx::get<Data<DataKey::AvatarIndex>>(), 2u);
    EXPECT_EQ(gx::get<Data<DataKey::BackgroundIndex>>(), 0u);
    EXPECT_TRUE(marks(dialog->getAvatarButton(2), dialog->getAvatarIndicator()));
    // There is one indicator for all avatars, so it must have left the old button and not just
    // appeared on the new one.
    EXPECT_FALSE(marks(dialog->getAvatarButton(4), dialog->getAvatarIndicator()));
    EXPECT_TRUE(marks(dialog->getBackgroundButton(0), dialog->getBackgroundIndicator()));
    EXPECT_FLOAT_EQ(dialog->getAvatarIndicator()->getScaleX(), scale);
}

TEST_F(SettingsDialogTest, ABackgroundOnScreenChangesWithTheChoice) {
    // Stands for the screen beneath the dialog: it is a child of the scene, and the new choice
    // must reach it without being created again.
    auto* table = BackgroundSprite::create(ResolutionPolicy::NoBorder);
    scene_->addChild(table);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onChangeBackgroundButtonPressed(2);
    EXPECT_EQ(table->getShownIndex(), 2u);
}

TEST_F(SettingsDialogTest, RemainingCardsSwitchOnAndOff) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShowRemainingCardsButton()->getKey(), "option_on");
    dialog->onShowRemainingCardsButtonPressed();
    EXPECT_FALSE(gx::get<Data<DataKey::ShowRemainingCards>>());
    EXPECT_EQ(dialog->getShowRemainingCardsButton()->getTitleText(), text("option_off"));
}

// The four-colour deck is a bit of the front style beside the faces; the
// page of the display block stores full screen and the animation speed, and
// only one page lies over the right half at a time.
TEST_F(SettingsDialogTest, TheDisplayChoicesAreStoredAndShown) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    DisplaySettings& display = dialog->getDisplaySettings();
    EXPECT_EQ(described(dialog)["fourColour"], false);
    EXPECT_EQ(described(dialog)["fullScreen"], false);
    EXPECT_EQ(described(dialog)["animationSpeed"], "animation_speed_normal");

    // The front style is followed bit by bit: 0 becomes 1 with the other faces, 3 when the
    // four-colour bit 1 is added, and 2 when the faces change back. Each button must flip its own
    // bit and keep the other.
    dialog->onChangeCardFrontStyleButtonPressed();
    display.onFourColourButtonPressed();
    EXPECT_EQ(gx::get<Data<DataKey::CardFrontStyle>>(), 3u);
    EXPECT_EQ(described(dialog)["fourColour"], true);
    dialog->onChangeCardFrontStyleButtonPressed();
    EXPECT_EQ(gx::get<Data<DataKey::CardFrontStyle>>(), 2u) << "the faces change, the deck stays";
    EXPECT_EQ(described(dialog)["cardFront"], "big-icon-K-1.png");

    // The order after the normal speed, ending where it began, so the three presses also cover the
    // wrap.
    const char* speeds[] = {"animation_speed_fast", "animation_speed_instant",
                            "animation_speed_normal"};
    for (const char* speed : speeds) {
        SCOPED_TRACE(speed);
        display.onAnimationSpeedButtonPressed();
        EXPECT_EQ(described(dialog)["animationSpeed"], speed);
    }
    display.onFullScreenButtonPressed();
    EXPECT_TRUE(gx::get<Data<DataKey::FullScreen>>());
    EXPECT_EQ(described(dialog)["fullScreen"], true);

    stage::Node* rules = named(dialog, "rulesPage");
    stage::Node* page = named(dialog, "displayPage");
    ASSERT_NE(rules, nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    dialog->onRulesButtonPressed();
    // Pressed while the rules page is open: showing one page has to hide the other, and the next
    // press of the rules button checks the opposite direction.
    display.onDisplayButtonPressed();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(rules->isVisible());
    dialog->onRulesButtonPressed();
    EXPECT_FALSE(page->isVisible());
}

TEST_F(SettingsDialogTest, AStoredAnimationSpeedPastTheLastCountsAsNormal) {
    gx::set<Data<DataKey::AnimationSpeed>>(7u);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(described(dialog)["animationSpeed"], "animation_speed_normal");
    dialog->getDisplaySettings().onAnimationSpeedButtonPressed();
    // Counting goes on from normal, which is 0, so the press stores 1. Taking 7 modulo the three
    // speeds would have given 1 and then 2.
    EXPECT_EQ(gx::get<Data<DataKey::AnimationSpeed>>(), 1u);
}

// The rules page opens over the right half; its buttons store the rules the
// next match is dealt under and show them.
TEST_F(SettingsDialogTest, TheRulesPageStoresTheRulesOfTheNextMatch) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto found = texts(dialog);
    EXPECT_EQ(found["ruleSetButton"], text("rules_strict"));
    EXPECT_EQ(found["firstLeadButton"], text("option_on"));
    EXPECT_EQ(found["outOnTwosButton"], text("option_on"));
    EXPECT_EQ(found["rulesTitle"], text("settings_dialog_rules"));
    dialog->onChangeRuleSetButtonPressed();
    dialog->onOutOnTwosButtonPressed();
    // A default Rules object is what an untouched store means, so only the two rules pressed above
    // are changed in it.
    engine::tarn::Rules expected;
    expected.set = engine::tarn::RuleSet::Standard;
    expected.outOnTwos = false;
    EXPECT_EQ(SettingsDialog::getChosenRules(), expected);
    EXPECT_EQ(gx::get<Data<DataKey::MatchRules>>(), expected.code());
    // The map is a copy taken before the presses and has to be filled again to see the new titles.
    found = texts(dialog);
    EXPECT_EQ(found["ruleSetButton"], text("rules_standard"));
    EXPECT_EQ(found["outOnTwosButton"], text("option_off"));
    dialog->onFirstLeadButtonPressed();
    EXPECT_FALSE(SettingsDialog::getChosenRules().firstLead3s);
    // Written straight to the store: getChosenRules() is static and reads the value there, without
    // the dialog's help.
    gx::set<Data<DataKey::MatchRules>>(4u);  // strict with instant wins
    EXPECT_TRUE(SettingsDialog::getChosenRules().instantWins);
    gx::set<Data<DataKey::MatchRules>>(999u);  // names no rules
    // An unknown code gives the default rules as a whole; no part of the number is used.
    EXPECT_EQ(SettingsDialog::getChosenRules(), engine::tarn::Rules{});
}

// Each switch turns on and off again, stored and shown in its row, and
// leaves the other rules as they were.
TEST_F(SettingsDialogTest, EachRuleSwitchGoesOnAndOffAgain) {
    // Pairs each handler with the rule it switches through member pointers, so a single loop can
    // press any of them and work out the expected rules.
    struct Case {
        const char* button;
        void (SettingsDialog::*press)();
        bool engine::tarn::Rules::*value;
    };
    const Case cases[] = {
        {"instantWinsButton", &SettingsDialog::onInstantWinsButtonPressed,
         &engine::tarn::Rules::instantWins},
        {"firstLeadButton", &SettingsDialog::onFirstLeadButtonPressed,
         &engine::tarn::Rules::firstLead3s},
        {"outOnTwosButton", &SettingsDialog::onOutOnTwosButtonPressed,
         &engine::tarn::Rules::outOnTwos},
    };
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(texts(dialog)["instantWinsTitle"], text("settings_dialog_instant_wins"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const engine::tarn::Rules before = SettingsDialog::getChosenRules();
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            (dialog->*c.press)();
            engine::tarn::Rules expected = before;
            // The first press expects the opposite of the starting value, the second the starting
            // value again: a rule that was on goes off, then on.
            expected.*c.value = press == 1 ? !(before.*c.value) : before.*c.value;
            // Compares the complete rules, so a switch that also disturbs a neighbouring rule
            // fails here.
            EXPECT_EQ(SettingsDialog::getChosenRules(), expected);
            EXPECT_EQ(gx::get<Data<DataKey::MatchRules>>(), expected.code());
            EXPECT_EQ(texts(dialog)[c.button],
                      text(expected.*c.value ? "option_on" : "option_off"));
        }
    }
}

TEST_F(SettingsDialogTest, SwitchingTheLanguageRelabelsEverythingAtOnce) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // A label outside the dialog, as the screen under it would have.
    auto* outside = MultilingualLabel::create();
    outside->setKey("statistics_dialog_wins");
    scene_->addChild(outside);
    const auto before = texts(dialog);
    EXPECT_EQ(before.at("title"), "Cài đặt");
    EXPECT_EQ(described(dialog)["flag"], "flag-vi.png");

    dialog->onToggleLanguageButtonPressed();
    EXPECT_EQ(LanguageSwitcher::getInstance().getCurrentLanguage(), Language::English);
    const auto after = texts(dialog);
    EXPECT_EQ(after.at("title"), "Settings");
    EXPECT_EQ(after.at("changeDifficultyLabel"), "Normal");
    // The same number of texts, and at() below throws for an unknown name, so relabelling may
    // neither add nor lose a node.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, shown] : after) {
        SCOPED_TRACE(name);
        // Each text must differ between the languages. A new label whose wording is the same in
        // both would fail here although nothing is wrong with the switch.
        EXPECT_NE(shown, before.at(name));
        EXPECT_EQ(shown.find("null"), std::string::npos);
    }
    EXPECT_EQ(outside->getString(), "Wins");
    EXPECT_EQ(described(dialog)["flag"], "flag-en.png");

    // The choice is stored: the next start speaks English.
    restart();
    EXPECT_EQ(LanguageSwitcher::getInstance().getCurrentLanguage(), Language::English);
    // The dialog is pressed again after restart(), so the test relies on the restart leaving the
    // open scene in place.
    dialog->onToggleLanguageButtonPressed();
    EXPECT_EQ(texts(dialog).at("title"), "Cài đặt");
}

TEST_F(SettingsDialogTest, EveryButtonClicksAndTheBackKeyCloses) {
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(analytics_.screens.back(), "Settings dialog");
    // Forgets whatever was played up to here, so that only the presses below are counted.
    audio_.effects.clear();
    dialog->onChangeAvatarButtonPressed(1);
    // Background 1 is already the chosen one by default; pressing it again must still click.
    dialog->onChangeBackgroundButtonPressed(1);
    dialog->onChangeCardFrontStyleButtonPressed();
    dialog->onChangeCardBackStyleButtonPressed();
    dialog->onShowRemainingCardsButtonPressed();
    dialog->onToggleLanguageButtonPressed();
    dialog->onChangeDifficultyButtonPressed();
    dialog->onBackButtonPressed();
    step(3);
    // Seven handlers and the back key make eight clicks, one each. A handler added above needs the
    // count raised with it.
    EXPECT_EQ(audio_.effects, std::vector<SoundEffect>(8, SoundEffect::ButtonClick));
    EXPECT_TRUE(stack().empty());
    // Nothing but the screen itself is reported.
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
}  // namespace lanterra::testing
