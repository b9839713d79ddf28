/*
 * Runs the demo scene in a real GameRunner with fixed steps and judges it by the pixels of its
 * screenshots. Each check steps some frames, takes a picture and compares colours at design
 * points, with margins instead of exact values. Taps go through the window's input, so the way
 * from a touch to a button or dialog is tested too. The last test draws nothing and checks the
 * scene files against the schema.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/main/DemoDialog.h"
#include "app/main/DemoLayer.h"
#include "app/main/GameRunner.h"
#include "app/main/ResourcePackages.h"
#include "app/main/ViewerLoaders.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/scene/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneSchema.h"

namespace {

using namespace lanterra;
using namespace lanterra::viewer;

struct Rgb {
    int r, g, b;
};

// The colour at a design point (480 × 320, y up) of a 960 × 640 frame.
Rgb at(const stage::Image* image, float x, float y) {
    // Two pixels make a design point and image rows count downwards: (240, 40) reads column 480,
    // row 560. y must stay above 0, as 0 would give row 640, one past the last. A pixel holds red
    // in its top byte, then green, then blue.
    const std::uint32_t p =
        image->getPixel(static_cast<int>(x * 2), static_cast<int>((320 - y) * 2));
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}

// The plain sum of the channels, from 0 for black to 765 for white.
int brightness(Rgb c) {
    return c.r + c.g + c.b;
}

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options;
        options.scene = "demo.json";
        options.frames = 1;
        options.fixedStep = true;
        viewer_ = std::make_unique<GameRunner>(options);
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so tests may use viewer_ and
        // layer_ without checking them.
        ASSERT_EQ(viewer_->setUp(error), GameRunner::Done) << error;
        viewer_->stepFrames(1);  // the first scene runs from the first frame
        layer_ = dynamic_cast<DemoLayer*>(
            stage::Director::getInstance().getRunningScene()->getChildByName("demo"));
        ASSERT_NE(layer_, nullptr);
    }
    // The request is only served by the next frame, so taking a picture also moves the scene on by
    // one frame.
    stage::RefPtr<stage::Image> shoot() {
        viewer_->requestScreenshot("");
        viewer_->stepFrames(1);
        return viewer_->getLastScreenshot();
    }
    // Press and release each get a frame of their own, so the scene handles the one before the
    // other arrives.
    void tap(stage::Vec2 at) {
        auto& input = viewer_->getWindow()->getInput();
        input.touch(stage::EventTouch::Phase::Began, 0, at);
        viewer_->stepFrames(1);
        input.touch(stage::EventTouch::Phase::Ended, 0, at);
        viewer_->stepFrames(1);
    }

    std::unique_ptr<GameRunner> viewer_;
    // A plain pointer into the running scene, usable only as long as viewer_ keeps that scene.
    DemoLayer* layer_ = nullptr;
};

TEST_F(DemoSceneTest, RendersTheTableWithItsPictures) {
    viewer_->stepFrames(60);
    auto frame = shoot();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getWidth(), 960);
    // The felt is green, the enabled button greener still, and a card is light.
    const Rgb felt = at(frame.get(), 240, 40);
    EXPECT_GT(felt.g, felt.r + 20);
    const Rgb card = at(frame.get(), 120, 80);
    // 500 of 765 is well into the light colours, far from the green felt.
    EXPECT_GT(brightness(card), 500);
}

TEST_F(DemoSceneTest, TheDisabledButtonIsGreyAndTheEnabledOneIsNot) {
    viewer_->stepFrames(30);
    auto frame = shoot();
    // Both buttons use the same green picture; sample left of their titles.
    const Rgb enabled = at(frame.get(), 345, 150);
    const Rgb disabled = at(frame.get(), 345, 90);
    EXPECT_GT(enabled.g, enabled.r + 40);
    // Grey means that the channels nearly agree: green may differ from red and from blue by at
    // most 11.
    EXPECT_LT(std::abs(disabled.g - disabled.r), 12);
    EXPECT_LT(std::abs(disabled.g - disabled.b), 12);
    layer_->onToggleDisabledPressed();
    frame = shoot();
    // The same point as before the toggle, so the change in colour can only come from the button's
    // state.
    const Rgb toggled = at(frame.get(), 345, 90);
    EXPECT_GT(toggled.g, toggled.r + 40);
}

TEST_F(DemoSceneTest, TheDialogDarkensAndPausesWhatIsUnderIt) {
    viewer_->stepFrames(30);
    auto before = shoot();
    // Falls on the enabled button, right of the point sampled at its height in the test above, and
    // opens the dialog.
    tap({400, 150});
    viewer_->stepFrames(30);
    ASSERT_NE(layer_->getDialog(), nullptr);
    EXPECT_TRUE(layer_->getDialog()->isActive());
    EXPECT_TRUE(layer_->isPaused());
    auto during = shoot();
    for (stage::Vec2 p : {stage::Vec2{30, 30}, stage::Vec2{400, 250}, stage::Vec2{60, 200}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        // Each point lies beside the dialog and must lose more than 30 percent: a brightness of
        // 300 has to drop below 210.
        EXPECT_LT(brightness(at(during.get(), p.x, p.y)),
                  brightness(at(before.get(), p.x, p.y)) * 0.7);
    }
    // One of the darkened points, so the tap lands outside the dialog and closes it.
    tap({30, 30});
    viewer_->stepFrames(30);
    EXPECT_FALSE(layer_->isPaused());
    auto after = shoot();
    EXPECT_NEAR(brightness(at(after.get(), 30, 30)), brightness(at(before.get(), 30, 30)), 30);
}

TEST(SceneFilesTest, EverySceneFileOfTheResourcesPassesTheSchema) {
    // The check looks node classes up in the loader library, so the loaders have to be registered
    // first.
    registerViewerLoaders();
    const std::filesystem::path folder =
        std::filesystem::path(ResourcePackages::sourceRoot()) / "scenes";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const auto text = stage::FileUtils::readFile(entry.path().string());
        ASSERT_TRUE(text);
        const auto problems = stage::SceneSchema::check(
            *text, stage::NodeLoaderLibrary::getInstance(), entry.path().filename());
        // The message is built only when the expectation fails, so front() isn't called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        ++checked;
    }
    // Guards against a wrong or empty folder, with which the loop would pass without checking a
    // file.
    EXPECT_GE(checked, 2);
    // No frame runs here: release what the frame's pool still holds.
    stage::AutoreleasePool::getInstance().clear();
}

}  // namespace
