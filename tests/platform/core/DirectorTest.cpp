#include "StageFixture.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/TransitionScene.h"

namespace {

using namespace stage;

class DirectorTest : public StageFixture {};

struct Drawer : FrameDrawer {
    std::vector<Scene*> frames;
    void drawFrame(Scene* scene) override { frames.push_back(scene); }
};

TEST_F(DirectorTest, ReplaceSceneSwitchesAtTheNextFrame) {
    RefPtr<Scene> next = Scene::create();
    Director::getInstance().replaceScene(next.get());
    EXPECT_EQ(Director::getInstance().getRunningScene(), scene_.get());
    step(0.016f);
    EXPECT_EQ(Director::getInstance().getRunningScene(), next.get());
    EXPECT_FALSE(scene_->isRunning());
    EXPECT_TRUE(next->isRunning());
}

TEST_F(DirectorTest, TransitionShowsOldThenNewAndHandsOver) {
    RefPtr<Scene> next = Scene::create();
    auto* transition = new TransitionScene(1.0f, next.get());
    transition->autorelease();
    Director::getInstance().replaceScene(transition);
    step(0.1f);
    EXPECT_TRUE(scene_->isRunning());
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(Director::getInstance().getRunningScene()->isTransition());
    step(0.5f, 3);
    EXPECT_EQ(Director::getInstance().getRunningScene(), next.get());
    EXPECT_FALSE(scene_->isRunning());
}

TEST_F(DirectorTest, PauseStopsTimeButNotDrawing) {
    Drawer drawer;
    Director& director = Director::getInstance();
    director.setFrameDrawer(&drawer);
    int ticks = 0;
    scene_->schedule([&](float) { ++ticks; }, "tick");
    director.pause();
    step(0.1f, 2);
    director.resume();
    step(0.1f);
    director.stopAnimation();
    step(0.1f);
    director.startAnimation();
    director.setFrameDrawer(nullptr);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(drawer.frames.size(), 3u);
}

TEST(ViewTest, FixedHeightKeepsThreeHundredTwentyPointsHigh) {
    struct Case {
        Size frame;
        Size visible;
        float scale;
    };
    const Case cases[] = {
        {{960, 640}, {480, 320}, 2}, {{1280, 640}, {640, 320}, 2}, {{480, 480}, {320, 320}, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        View view;
        view.setDesignResolutionSize({480, 320}, View::Policy::FixedHeight);
        view.setFrameSize(c.frame);
        EXPECT_EQ(view.getVisibleSize(), c.visible);
        EXPECT_FLOAT_EQ(view.getScale(), c.scale);
    }
    View view;
    view.setFrameSize({960, 640});
    EXPECT_EQ(view.frameToDesign({0, 0}), (Vec2{0, 320}));
    EXPECT_EQ(view.frameToDesign({960, 640}), (Vec2{480, 0}));
}

}  // namespace
