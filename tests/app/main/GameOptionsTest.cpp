/*
 * Runs argument lists and script texts through two parsers that return true or false and fill an
 * output object and an error text, then compares the values or the exact message. Input that must
 * be refused is kept in tables, one row per mistake, and SCOPED_TRACE names the row in a failure.
 * File names in these inputs are compared as text. A separate round trip checks the key codes that
 * stand for letters and digits.
 */
#include <gtest/gtest.h>

#include "app/main/GameOptions.h"
#include "app/main/InputScript.h"

namespace {

using lanterra::GameOptions;
using lanterra::InputScript;
using lanterra::ScriptStep;

TEST(GameOptionsTest, ReadsEveryOption) {
    GameOptions o;
    o.width = -1;  // junk, to prove it is overwritten
    std::string error;
    ASSERT_TRUE(
        GameOptions::parse({"--scene", "home.json", "--screenshot", "out.png", "--frames", "30",
                            "--script", "s.txt", "--size", "1280x720", "--fixed-step"},
                           o, error));
    EXPECT_EQ(o.scene, "home.json");
    EXPECT_EQ(o.screenshot, "out.png");
    // frames is an optional, so an empty one would also fail this comparison, without a separate
    // has_value check.
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_TRUE(o.fixedStep);
}

TEST(GameOptionsTest, ReadsTheGamesOwnOptions) {
    GameOptions o;
    std::string error;
    ASSERT_TRUE(GameOptions::parse(
        {"--open", "table-score-new", "--dump-nodes", "d.json", "--autoplay", "6", "--deals", "3",
         "--frame-times", "t.txt", "--deal-memory", "m.txt"},
        o, error))
        << error;
    EXPECT_EQ(o.open, "table-score-new");
    EXPECT_EQ(o.dumpNodes, "d.json");
    EXPECT_EQ(o.autoplayLevel, 6);
    EXPECT_EQ(o.deals, 3);
    EXPECT_EQ(o.frameTimes, "t.txt");
    EXPECT_EQ(o.dealMemory, "m.txt");
    // The options above are enough to put the game offline, while the empty command line in the
    // next test must leave isOffline false.
    EXPECT_TRUE(o.isOffline());
}

TEST(GameOptionsTest, DefaultsStartTheGameInTheStartingWindow) {
    GameOptions o;
    std::string error;
    ASSERT_TRUE(GameOptions::parse({}, o, error));
    EXPECT_TRUE(o.open.empty());
    EXPECT_TRUE(o.scene.empty());
    EXPECT_FALSE(o.isOffline());
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    EXPECT_FALSE(o.frames.has_value());
    // --screenshot without --frames brings a frame limit of its own, 60, where the empty command
    // line left frames unset.
    ASSERT_TRUE(GameOptions::parse({"--screenshot", "a.png"}, o, error));
    EXPECT_EQ(o.frames, 60);
}

TEST(GameOptionsTest, RefusesBadCommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
        const char* message;
    };
    // Messages are matched in full, so rewording one means changing its row here. Form and range
    // share one message: 960 lacks the height and 10x10 is well formed but under 64, yet both get
    // the --size text. A following option does not count as a value, which is why --scene
    // --fixed-step is refused as a missing one.
    const Case cases[] = {
        {{"--bogus"}, "unknown option", "unknown option \"--bogus\""},
        {{"--scene"}, "missing value", "--scene needs a value"},
        {{"--scene", "--fixed-step"},
         "an option where the value should be",
         "--scene needs a value"},
        {{"--frames", "0"},
         "no frames",
         "--frames wants a whole number from 1 to 1000000, not \"0\""},
        {{"--frames", "12x"},
         "trailing junk",
         "--frames wants a whole number from 1 to 1000000, not \"12x\""},
        {{"--size", "960"},
         "no height",
         "--size wants WIDTHxHEIGHT in pixels from 64 to 8192, not \"960\""},
        {{"--size", "10x10"},
         "too small",
         "--size wants WIDTHxHEIGHT in pixels from 64 to 8192, not \"10x10\""},
        {{"--open", "shop"},
         "unknown screen",
         "--open knows home, table-casino, table-score, table-casino-new and table-score-new, "
         "not \"shop\""},
        {{"--open", "home", "--scene", "demo.json"},
         "two first screens",
         "--open and --scene exclude each other"},
        {{"--frames", "5", "--frames", "6"}, "repeated option", "--frames is given twice"},
        {{"--autoplay", "7"},
         "no such level",
         "--autoplay wants a whole number from 1 to 6, not \"7\""},
        {{"--deals", "0"}, "no deals", "--deals wants a whole number from 1 to 100000, not \"0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        GameOptions o;
        std::string error;
        EXPECT_FALSE(GameOptions::parse(c.arguments, o, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(InputScriptTest, ReadsStepsAndSkipsCommentsAndBlankLines) {
    std::vector<ScriptStep> steps;
    std::string error;
    // Fourteen lines give twelve steps, since the comment line and the blank one produce none, and
    // the # after tap 10 20 cuts off the rest of that line.
    ASSERT_TRUE(InputScript::parse(
        "# start\nwait 5\n\ntap 10 20   # the button\ndrag 1 2 3 4 6\ndrag 0 0 9 9\n"
        "key back\nscreenshot a.png\ntap-node playButton\nwait-for home 90\nwait-for table\n"
        "dump d.json\ntap-card 10h\ndrag-card 3s Th\n",
        steps, error))
        << error;
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].frames, 5);
    EXPECT_EQ(steps[1].from, (stage::Vec2{10, 20}));
    EXPECT_EQ(steps[2].frames, 6);
    // The second drag names no duration and gets 10 frames, while the first gave 6.
    EXPECT_EQ(steps[3].frames, 10);
    EXPECT_EQ(steps[4].key, stage::KeyCode::Back);
    EXPECT_EQ(steps[5].file, "a.png");
    EXPECT_EQ(steps[6].kind, ScriptStep::Kind::TapNode);
    EXPECT_EQ(steps[6].file, "playButton");
    EXPECT_EQ(steps[7].frames, 90);
    EXPECT_EQ(steps[8].frames, ScriptStep::DefaultWaitForFrames);
    EXPECT_EQ(steps[9].kind, ScriptStep::Kind::Dump);
    // Cards are kept in the game's text, whichever way they were typed.
    EXPECT_EQ(steps[10].card, "10♥");
    EXPECT_EQ(steps[11].card, "3♠");
    EXPECT_EQ(steps[11].ontoCard, "10♥");
    EXPECT_EQ(steps[11].line, 14);
}

TEST(InputScriptTest, NamesEveryKeyTheTableAndTheWindowHear) {
    using stage::KeyCode;
    // The capital S row expects the code of the small s, so a letter names the same key in either
    // case.
    const std::pair<const char*, KeyCode> cases[] = {
        {"back", KeyCode::Back},
        {"enter", KeyCode::Enter},
        {"space", KeyCode::Space},
        {"tab", KeyCode::Tab},
        {"left", KeyCode::Left},
        {"right", KeyCode::Right},
        {"up", KeyCode::Up},
        {"down", KeyCode::Down},
        {"backspace", KeyCode::Backspace},
        {"f11", KeyCode::F11},
        {"p", stage::keyForCharacter('p')},
        {"S", stage::keyForCharacter('s')},
        {"0", stage::keyForCharacter('0')},
        {"9", stage::keyForCharacter('9')},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        std::vector<ScriptStep> steps;
        std::string error;
        ASSERT_TRUE(InputScript::parse(std::string("key ") + name, steps, error)) << error;
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].key, code);
    }
}

TEST(KeyCodeTest, LettersAndDigitsKeepTheirCharacter) {
    for (const char c : std::string("0123456789abcdefghijklmnopqrstuvwxyz")) {
        SCOPED_TRACE(c);
        EXPECT_EQ(stage::characterOfKey(stage::keyForCharacter(c)), c);
    }
    // Both cases of a letter share one code, so a round trip of H would give h. A character
    // without a key of its own falls to Other, and a key that stands for no character gives
    // nullopt.
    EXPECT_EQ(stage::keyForCharacter('H'), stage::keyForCharacter('h'));
    EXPECT_EQ(stage::keyForCharacter(':'), stage::KeyCode::Other);
    EXPECT_EQ(stage::characterOfKey(stage::KeyCode::Enter), std::nullopt);
}

TEST(InputScriptTest, NamesTheLineOfABadStep) {
    struct Case {
        const char* text;
        const char* reason;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1 2", "unknown verb", "line 1: unknown step \"jump\""},
        {"wait 1\ntap 5", "a point without y", "line 2: tap wants X Y"},
        {"wait -3", "negative wait", "line 1: wait wants a number of frames from 0 to 1000000"},
        {"key escape", "unknown key",
         "line 1: key wants back, enter, space, tab, left, right, up, down, backspace, f11, a "
         "letter or a digit"},
        {"key ab", "two letters",
         "line 1: key wants back, enter, space, tab, left, right, up, "
         "down, backspace, f11, a letter or a digit"},
        {"tap 1 2 3", "extra words", "line 1: unexpected \"3\" at the end"},
        {"drag 1 2 3 4 0", "zero-frame drag", "line 1: drag frames must be from 1 to 10000"},
        {"screenshot", "no file", "line 1: screenshot wants a file name"},
        {"tap-node", "no node", "line 1: tap-node wants a node name"},
        {"wait-for x 0", "no frames to wait", "line 1: wait-for frames must be from 1 to 1000000"},
        {"tap-card 1s", "no such card", "line 1: tap-card wants one card, such as 3s or 10♥"},
        {"tap-card 3s4s", "two cards in one word",
         "line 1: tap-card wants one card, such as 3s or 10♥"},
        {"drag-card 3s", "nowhere to drop", "line 1: drag-card wants two cards, such as 3s 10h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Three steps are put in beforehand to show that a failed parse leaves the caller's list
        // as long as it was: in the row with wait 1 and tap 5 the first line is valid, yet its
        // step must not be added.
        std::vector<ScriptStep> steps(3);
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, steps, error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(steps.size(), 3u);
    }
}

}  // namespace
