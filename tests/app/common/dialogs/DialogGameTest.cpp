/*
 * Runs the game as a process and drives its dialogs by script. Each play feeds in waits, taps and
 * keys and returns the exit status, the error output and a dump of the node tree, which the tests
 * search by name or path. The settings tests follow one run with a second that taps nothing, so
 * what it shows must have been stored. The exit dialog is reached through the home screen;
 * settings and money open from preview scenes. The status is asserted before a dump is read.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/app/interfaces/home-scene/HomeGameFixture.h"

namespace lanterra::testing {
namespace {

const std::string Previews = THIRTEEN_DIALOG_PREVIEWS;

class DialogGameTest : public HomeGameFixture {
protected:
    // Builds the arguments that start the game on one dialog's scene: "settings" gives
    // preview-settings.json in the previews folder.
    static std::vector<std::string> preview(const std::string& dialog) {
        return {"--scene", Previews + "/preview-" + dialog + ".json"};
    }
    // The visible localised texts below the node named `root`, by path.
    static std::map<std::string, std::string> localisedTexts(const nlohmann::json& dump,
                                                             const std::string& root) {
        // Keyed by path, so that the same label can be matched between two dumps whatever its text
        // is.
        std::map<std::string, std::string> texts;
        for (const auto& entry : dump["nodes"]) {
            const std::string path = entry.value("path", "");
            // The slashes on both sides of the root keep out the root node itself and nodes whose
            // names merely contain it. An entry without the visible field counts as hidden.
            if (entry.value("class", "").find("Multilingual") == std::string::npos ||
                path.find("/" + root + "/") == std::string::npos || !entry.value("visible", false))
                continue;
            texts[path] = entry.value("text", "");
        }
        return texts;
    }
    // Returns the first node of that name, or a null value when there is none. Calling value() on
    // null throws in nlohmann::json, so an absent node fails the test even where a default is
    // given.
    static nlohmann::json entry(const nlohmann::json& dump, const std::string& name) {
        for (const auto& node : dump["nodes"]) {
            if (node.value("name", "") == name)
                return node;
        }
        return {};
    }
};

TEST_F(DialogGameTest, SwitchingTheLanguageRelabelsTheSettingsAtOnceAndLasts) {
    // The first dump is written in mid-script, before the tap, so one run supplies both languages
    // for the comparison.
    const std::string before = game_.file("before.json");
    const Shown switched =
        play("wait 20\ndump " + before + "\ntap-node toggleLanguageButton\nwait 2\n",
             preview("settings"));
    ASSERT_EQ(switched.status, 0) << switched.err;
    const auto vietnamese = localisedTexts(
        nlohmann::json::parse(thirteen::testing::GameProcess::readFile(before), nullptr, false),
        "settingsDialog");
    const auto english = localisedTexts(switched.dump, "settingsDialog");
    // Without a minimum, two empty maps would agree and the loop below would compare nothing.
    ASSERT_GE(vietnamese.size(), 12u);
    ASSERT_EQ(english.size(), vietnamese.size());
    for (const auto& [path, text] : english) {
        SCOPED_TRACE(path);
        // at() throws for a path the first dump lacks, so together with the equal sizes this also
        // proves that both show the same labels.
        EXPECT_NE(text, vietnamese.at(path));
        // A label reading "null" would differ from the Vietnamese text and so pass the check
        // above.
        EXPECT_EQ(text.find("null"), std::string::npos);
    }
    EXPECT_EQ(switched.node("title").text, "Settings");
    EXPECT_EQ(entry(switched.dump, "settingsDialog").value("flag", ""), "flag-en.png");

    // No tap this time: the English texts can come only from the language kept by the run before.
    const Shown restarted = play("wait 20\n", preview("settings"));
    ASSERT_EQ(restarted.status, 0) << restarted.err;
    EXPECT_EQ(localisedTexts(restarted.dump, "settingsDialog"), english);
}

TEST_F(DialogGameTest, SettingsChosenInOneRunAreThereInTheNext) {
    // Each button is tapped once, so each choice moves a single time from where it started.
    const Shown chosen = play(
        "wait 20\ntap-node changeDifficultyButton\nwait 2\ntap-node changeCardBackStyleButton\n"
        "wait 2\ntap-node changeCardFrontStyleButton\nwait 2\ntap-node soundButton\nwait 2\n"
        "tap-node musicButton\nwait 2\ntap-node changeBackground2Button\nwait 2\n"
        "tap-node changeAvatar3Button\nwait 2\n",
        preview("settings"));
    ASSERT_EQ(chosen.status, 0) << chosen.err;

    const Shown next = play("wait 20\n", preview("settings"));
    ASSERT_EQ(next.status, 0) << next.err;
    // "Khó" is Vietnamese for hard.
    EXPECT_EQ(next.node("changeDifficultyLabel").text, "Khó");
    const nlohmann::json settings = entry(next.dump, "settingsDialog");
    EXPECT_EQ(settings.value("cardBack", ""), "card-back-1.png");
    EXPECT_EQ(settings.value("cardFront", ""), "classic-icon-K-1.png");
    // The default given to value() is the opposite of what is expected, here and for the picture
    // below, so a node without the field fails the check.
    EXPECT_EQ(entry(next.dump, "soundButton").value("on", true), false);
    EXPECT_EQ(entry(next.dump, "musicButton").value("on", true), false);
    // The indicator is a child of the chosen button, so its path tells which one that is. The
    // closing slash keeps a longer button name from matching.
    EXPECT_NE(
        entry(next.dump, "currentAvatarIndicator").value("path", "").find("changeAvatar3Button/"),
        std::string::npos);
    EXPECT_NE(entry(next.dump, "currentBackgroundIndicator")
                  .value("path", "")
                  .find("changeBackground2Button/"),
              std::string::npos);
    EXPECT_EQ(entry(next.dump, "background").value("picture", -1), 2);
}

TEST_F(DialogGameTest, TheVideoTopUpPaysOnlyAVideoWatchedToTheEnd) {
    // The long wait lets the video run to its end; the second run closes it after 90 of those 480.
    const Shown watched = play("wait 20\ntap-node watchAdsButton\nwait 480\n", preview("money"));
    ASSERT_EQ(watched.status, 0) << watched.err;
    EXPECT_EQ(watched.dialogs(), (std::vector<std::string>{"InfoDialog"}));
    EXPECT_EQ(watched.node("description").text, "Bạn nhận được 10.000 chip!");

    const Shown closed =
        play("wait 20\ntap-node watchAdsButton\nwait 90\ntap-node adCloseButton\nwait 60\n",
             preview("money"));
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_TRUE(closed.dialogs().empty());
    // The node must be absent altogether, since the message about received chips belongs to the
    // reward.
    EXPECT_FALSE(closed.node("description").found);
}

TEST_F(DialogGameTest, TheBackKeyOnTheHomeScreenAsksBeforeQuitting) {
    // The first start offers the daily reward; with it claimed and closed
    // the home screen is the top level.
    const std::string atHome = std::string(ReachHome) +
                               "tap-node rewardClaimButton\nwait 70\n"
                               "tap-node rewardCloseButton\nwait 40\n";
    // A run ends with its script, so each variation begins again from the way to the home screen.
    const Shown asked = play(atHome + "key back\nwait 10\n");
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(asked.dialogs(), (std::vector<std::string>{"ExitDialog"}));
    EXPECT_TRUE(asked.node("yesButton").visible);

    const Shown stayed = play(atHome + "key back\nwait 10\ntap-node noButton\nwait 10\n");
    ASSERT_EQ(stayed.status, 0) << stayed.err;
    EXPECT_TRUE(stayed.dialogs().empty());

    // The back key answers the question too.
    const Shown backed = play(atHome + "key back\nwait 10\nkey back\nwait 10\n");
    ASSERT_EQ(backed.status, 0) << backed.err;
    EXPECT_TRUE(backed.dialogs().empty());

    // Yes ends the game, so no dialog is left to look at, and the exit status is what remains to
    // check.
    const Shown quit = play(atHome + "key back\nwait 10\ntap-node yesButton\nwait 2000\n");
    EXPECT_EQ(quit.status, 0) << quit.err;
}

TEST_F(DialogGameTest, EnterAndTabAnswerADialogFromTheKeyboard) {
    // Unlike the route in the test before, this one already ends with the back key and so leaves
    // the exit dialog open.
    const std::string atHome = std::string(ReachHome) +
                               "tap-node rewardClaimButton\nwait 70\n"
                               "tap-node rewardCloseButton\nwait 40\nkey back\nwait 10\n";
    struct Case {
        const char* keys;
        const char* what;
    };
    // The highlight goes No, Yes, No: one Tab reaches No, two reach Yes, three are back at No.
    // Enter without a Tab takes the first button.
    const Case stays[] = {
        {"key enter\n", "Enter presses the first button, No"},
        {"key tab\nkey enter\n", "the first Tab highlights No"},
        {"key tab\nkey tab\nkey tab\nkey enter\n", "Tab goes round to No again"},
    };
    for (const Case& c : stays) {
        SCOPED_TRACE(c.what);
        const Shown stayed = play(atHome + c.keys + "wait 10\n");
        ASSERT_EQ(stayed.status, 0) << stayed.err;
        // Still being on the home screen with the dialog gone shows that No was pressed and not
        // Yes.
        EXPECT_EQ(stayed.scene(), "HomeScene");
        EXPECT_TRUE(stayed.dialogs().empty());
    }
    // Keys a dialog does not use leave it open.
    const Shown open = play(atHome + "key tab\nkey space\nkey p\nwait 10\n");
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(open.dialogs(), (std::vector<std::string>{"ExitDialog"}));

    // The second Tab moves on to Yes, and Enter then quits.
    const Shown quit = play(atHome + "key tab\nkey tab\nkey enter\nwait 2000\n");
    EXPECT_EQ(quit.status, 0) << quit.err;
}

}  // namespace
}  // namespace lanterra::testing
