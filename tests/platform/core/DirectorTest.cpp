/*
 * Drives the director frame by frame and checks which scene runs, whether time passes and whether
 * a frame is drawn, three things that can differ from each other. A Drawer set on the director
 * records the drawn frames, while step supplies the time. The view test at the end needs no
 * director: it sets a window size and a design size on its own View, and checks the resulting
 * scale, bars and conversion of window points.
 */
#include <functional>

#include "StageFixture.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/TransitionScene.h"

namespace {

using namespace stage;

class DirectorTest : public StageFixture {};

// Records the scene of every draw call, so the size of frames tells how many steps were really
// drawn.
struct Drawer : FrameDrawer {
    std::vector<Scene*> frames;
    void drawFrame(Scene* scene) override { frames.push_back(scene); }
};

TEST_F(DirectorTest, ReplaceSceneSwitchesAtTheNextFrame) {
    // The test keeps its own reference, so next can be examined whatever the director does with
    // it.
    RefPtr<Scene> next = Scene::create();
    Director::getInstance().replaceScene(next.get());
    // The request alone changes nothing; the old scene keeps running until a frame begins.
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
    // 0.1 s into a transition of 1 s, both scenes must be running, with the transition itself in
    // the director's place for the running scene.
    step(0.1f);
    EXPECT_TRUE(scene_->isRunning());
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(Director::getInstance().getRunningScene()->isTransition());
    // Another 1.5 s takes the total well past the duration, which leaves room for the handover to
    // next.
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
    // Two paused frames are drawn but do not tick.
    step(0.1f, 2);
    director.resume();
    // The one frame that both ticks and draws, bringing the counts to 1 and 3.
    step(0.1f);
    director.stopAnimation();
    // With the animation stopped, this step neither ticks nor draws.
    step(0.1f);
    director.startAnimation();
    // The drawer is a local variable, so the director must drop its pointer before the test
    // returns.
    director.setFrameDrawer(nullptr);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(drawer.frames.size(), 3u);
}

// A screen where only endless decorations move is drawn at the ambient rate;
// anything on its way somewhere, or a request (input), is drawn every frame.
TEST_F(DirectorTest, AScreenAtRestIsDrawnAtTheAmbientRate) {
    Drawer drawer;
    Director& director = Director::getInstance();
    director.setFrameDrawer(&drawer);
    // At 60 frames a second five frames last 0.083 s and six last 0.1 s, so every sixth frame is
    // drawn and twelve frames give two draws. Lying clearly between the two, 0.095 leaves no room
    // for rounding to shift a draw.
    director.setAmbientInterval(0.095f);
    auto* shine = Node::create();
    scene_->addChild(shine);
    shine->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    auto* card = Node::create();
    scene_->addChild(card);
    struct Row {
        const char* what;
        std::function<void()> before;
        std::function<void()> eachFrame;
        std::size_t drawnOfTwelve;
    };
    auto nothing = [] {};
    // The rows run in order and share the card: the third stops the move that the second started.
    // That move lasts 1 s and twelve frames take 0.2 s, so it is under way for the whole of its
    // row.
    const Row rows[] = {
        {"an endless action alone", nothing, nothing, 2},
        {"a card on its way",
         [&] {
             card->runAction(MoveBy::create(1.0f, {10, 0}));
         },
         nothing, 12},
        {"a request each frame", [&] { card->stopAllActions(); }, [&] { director.requestDraw(); },
         12},
        {"a paused finite action",
         [&] {
             card->runAction(MoveBy::create(1.0f, {10, 0}));
             card->pause();
         },
         nothing, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        drawer.frames.clear();
        row.before();
        for (int frame = 0; frame < 12; ++frame) {
            // The request comes before the step it is meant for, and is repeated for each frame.
            row.eachFrame();
            step(1.0f / 60.0f);
        }
        EXPECT_EQ(drawer.frames.size(), row.drawnOfTwelve);
    }
    director.setFrameDrawer(nullptr);
}

// The window's shape when the design is set decides the points screens are
// laid out for; a later resize scales them whole into the window, centred.
TEST(ViewTest, FixedHeightKeepsThreeHundredTwentyPointsHighAndNoFewerWide) {
    struct Case {
        const char* what;
        Size atStart;
        // Applied after the design is set, so it can change scale and bars but not the visible
        // size.
        Size resizedTo;  // the same as atStart: not resized
        Size visible;
        float scale;
        Rect viewport;
    };
    const Case cases[] = {
        {"the design's shape", {960, 640}, {960, 640}, {480, 320}, 2, {0, 0, 960, 640}},
        {"wider", {1280, 640}, {1280, 640}, {640, 320}, 2, {0, 0, 1280, 640}},
        {"narrower: bars above and below",
         {480, 480},
         {480, 480},
         {480, 320},
         1,
         {0, 80, 480, 320}},
        {"widened later: bars at the sides",
         {960, 640},
         {1280, 640},
         {480, 320},
         2,
         {160, 0, 960, 640}},
        {"narrowed later", {1280, 640}, {960, 640}, {640, 320}, 1.5f, {0, 80, 960, 480}},
    };
    // The scale is the smaller of the two ratios of window to visible size. In the last row 960 /
    // 640 = 1.5 beats 640 / 320 = 2, so the picture is 480 high and the other 160 pixels split
    // into bars of 80.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View view;
        // The order matters: the design call reads the window's shape at that moment to settle the
        // visible size.
        view.setFrameSize(c.atStart);
        view.setDesignResolutionSize({480, 320}, View::Policy::FixedHeight);
        view.setFrameSize(c.resizedTo);
        EXPECT_EQ(view.getVisibleSize(), c.visible);
        EXPECT_FLOAT_EQ(view.getScale(), c.scale);
        EXPECT_EQ(view.getViewport().origin, c.viewport.origin);
        EXPECT_EQ(view.getViewport().size, c.viewport.size);
        // The viewport's top left and bottom right corners, in window pixels (y down).
        const Rect& v = c.viewport;
        // The viewport counts y upwards and the window downwards, so its top edge is the window
        // height less getMaxY: 640 - 560 = 80 in the last row. That corner is the design's top
        // left.
        EXPECT_EQ(view.frameToDesign({v.getMinX(), c.resizedTo.height - v.getMaxY()}),
                  (Vec2{0, c.visible.height}));
        EXPECT_EQ(view.frameToDesign({v.getMaxX(), c.resizedTo.height - v.getMinY()}),
                  (Vec2{c.visible.width, 0}));
    }
}

}  // namespace
