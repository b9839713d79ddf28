#include <gtest/gtest.h>

#include "app/main/InputScript.h"
#include "app/main/ViewerOptions.h"

namespace {

using lanterra::viewer::InputScript;
using lanterra::viewer::ScriptStep;
using lanterra::viewer::ViewerOptions;

TEST(ViewerOptionsTest, ReadsEveryOption) {
    ViewerOptions o;
    o.width = -1;  // junk, to prove it is overwritten
    std::string error;
    ASSERT_TRUE(
        ViewerOptions::parse({"--scene", "home.json", "--screenshot", "out.png", "--frames", "30",
                              "--script", "s.txt", "--size", "1280x720", "--fixed-step"},
                             o, error));
    EXPECT_EQ(o.scene, "home.json");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_TRUE(o.fixedStep);
}

TEST(ViewerOptionsTest, DefaultsOpenTheDemoInTheStartingWindow) {
    ViewerOptions o;
    std::string error;
    ASSERT_TRUE(ViewerOptions::parse({}, o, error));
    EXPECT_EQ(o.scene, ViewerOptions::DefaultScene);
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    EXPECT_FALSE(o.frames.has_value());
    ASSERT_TRUE(ViewerOptions::parse({"--screenshot", "a.png"}, o, error));
    EXPECT_EQ(o.frames, 60);
}

TEST(ViewerOptionsTest, RefusesBadCommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
        const char* message;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ViewerOptions o;
        std::string error;
        EXPECT_FALSE(ViewerOptions::parse(c.arguments, o, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(InputScriptTest, ReadsStepsAndSkipsCommentsAndBlankLines) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(InputScript::parse(
        "# start\nwait 5\n\ntap 10 20   # the button\ndrag 1 2 3 4 6\ndrag 0 0 9 9\n"
        "key back\nscreenshot a.png\n",
        steps, error))
        << error;
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].frames, 5);
    EXPECT_EQ(steps[1].from, (stage::Vec2{10, 20}));
    EXPECT_EQ(steps[2].frames, 6);
    EXPECT_EQ(steps[3].frames, 10);
    EXPECT_EQ(steps[4].key, stage::KeyCode::Back);
    EXPECT_EQ(steps[5].file, "a.png");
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
        {"key escape", "unknown key", "line 1: key wants back, enter or space"},
        {"tap 1 2 3", "extra words", "line 1: unexpected \"3\" at the end"},
        {"drag 1 2 3 4 0", "zero-frame drag", "line 1: drag frames must be from 1 to 10000"},
        {"screenshot", "no file", "line 1: screenshot wants a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<ScriptStep> steps(3);
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, steps, error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(steps.size(), 3u);
    }
}

}  // namespace
