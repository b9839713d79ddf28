/*
 * Sends made-up touches through the event dispatcher and checks how widgets answer, then steps a
 * fade between two scenes. Buttons write a letter for each touch phase and a mark for each click
 * into one shared string, so a short text shows who heard what and in which order. Tests clear
 * that string between gestures. The text and fade tests do not use touches.
 */
#include <gtest/gtest.h>

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "tests/platform/core/StageFixture.h"

namespace {

using namespace stage;
using Type = Widget::TouchEventType;

class WidgetTest : public StageFixture {
protected:
    void SetUp() override { StageFixture::SetUp(); }

    Button* button(Vec2 at) {
        auto* b = Button::create();
        b->setContentSize({60, 30});
        b->setPosition(at);
        // The phase picks its letter by number: B for began, M for moved, E for ended inside, C
        // for cancelled. A click adds an exclamation mark after the E.
        b->addTouchEventListener([this](Ref*, Type t) { log_ += "BMEC"[static_cast<int>(t)]; });
        b->addClickEventListener([this](Ref*) { log_ += "!"; });
        return b;
    }
    // A press at `from`, moves through `path`, a release at the last point.
    void gesture(Vec2 from, const std::vector<Vec2>& path) {
        // The RefPtr takes its own reference, so the one that came with new is given back and the
        // touch is freed when the gesture ends.
        RefPtr<Touch> touch(new Touch(1, from));
        touch->release();
        auto* dispatcher = Director::getInstance().getEventDispatcher();
        EventTouch began(EventTouch::Phase::Began, touch.get());
        dispatcher->dispatchEvent(&began);
        for (Vec2 p : path) {
            // The touch is moved before the event is sent, so listeners see the new point, and the
            // release happens at the last one.
            touch->moveTo(p);
            EventTouch moved(EventTouch::Phase::Moved, touch.get());
            dispatcher->dispatchEvent(&moved);
        }
        EventTouch ended(EventTouch::Phase::Ended, touch.get());
        dispatcher->dispatchEvent(&ended);
    }

    std::string log_;
};

TEST_F(WidgetTest, ButtonPhasesAndClicks) {
    struct Case {
        const char* name;
        Vec2 from;
        std::vector<Vec2> path;
        bool enabled;
        const char* log;
    };
    // What counts is where the finger lifts: wandering off and coming back still clicks, while a
    // release outside gives C and no click. A press outside leaves the button silent for the whole
    // gesture.
    const Case cases[] = {
        {"tap inside", {100, 100}, {}, true, "BE!"},
        {"press, wander off and release outside", {100, 100}, {{300, 300}}, true, "BMC"},
        {"press, wander off and come back", {100, 100}, {{300, 300}, {101, 101}}, true, "BMME!"},
        {"press outside", {10, 10}, {}, true, ""},
        {"disabled", {100, 100}, {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Button* b = button({100, 100});
        b->setEnabled(c.enabled);
        scene_->addChild(b);
        gesture(c.from, c.path);
        EXPECT_EQ(log_, c.log);
        // Each case puts a new button in the same place, so the old one has to go or it could hear
        // the next gesture as well.
        b->removeFromParent();
    }
}

TEST_F(WidgetTest, HiddenAncestorsAndSwallowingDecideWhoHears) {
    Button* back = button({100, 100});
    Button* front = button({100, 100});
    scene_->addChild(back);
    scene_->addChild(front);
    gesture({100, 100}, {});
    // The button added last is in front and hears first. It swallows the touch, so the one behind
    // logs nothing.
    EXPECT_EQ(log_, "BE!");
    log_.clear();
    front->setSwallowTouches(false);
    gesture({100, 100}, {});
    // Now both hear every phase, front before back: two presses, then a release and click from
    // each.
    EXPECT_EQ(log_, "BBE!E!");
    log_.clear();
    front->setVisible(false);
    gesture({100, 100}, {});
    EXPECT_EQ(log_, "BE!");
}

TEST_F(WidgetTest, ScrollViewTakesADragFromAButtonOnIt) {
    auto* list = ScrollView::create();
    list->setContentSize({100, 100});
    list->setInnerContainerSize({100, 300});
    scene_->addChild(list);
    Button* item = button({50, 50});
    // If the button swallowed the touch, the list under it would not see the drag.
    item->setSwallowTouches(false);
    list->addChild(item);
    EXPECT_EQ(item->getParent(), list->getInnerContainer());
    const float top = list->getInnerContainerPosition().y;
    // The container starts with its top at the view's top: 100 − 300 = −200.
    EXPECT_FLOAT_EQ(top, -200);
    gesture({50, 50}, {{50, 60}, {50, 80}});
    // The finger goes from 50 to 80, so the container rises by 30 to −170.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, top + 30);
    gesture({50, 50}, {{50, 500}});
    // A drag of 450 from −170 would reach 280, but the container stops at 0, where its bottom
    // meets the view's.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
}

TEST_F(WidgetTest, TextFollowsItsString) {
    auto* text = Text::create("Hi", "", 16);
    const float narrow = text->getContentSize().width;
    text->setString("Hello, table");
    EXPECT_GT(text->getContentSize().width, narrow * 2);
    text->setTextAreaSize({40, 40});
    EXPECT_EQ(text->getVirtualRenderer()->getDimensions(), (Size{40, 40}));
}

TEST_F(WidgetTest, FadeTransitionCoversTheSwitchWithBlack) {
    RefPtr<Scene> next = Scene::create();
    auto* fade = TransitionFade::create(1.0f, next.get());
    Director::getInstance().replaceScene(fade);
    // A step of no time lets the replacement take effect before the fade's clock advances.
    Director::getInstance().stepFrame(0);
    Director::getInstance().stepFrame(0.25f);
    // The cover takes half of the second to close and half to open. A quarter second in, it is
    // halfway to 255, about 128; at half a second it is full.
    EXPECT_NEAR(fade->getCoverOpacity(), 128, 2);
    Director::getInstance().stepFrame(0.25f);
    EXPECT_EQ(fade->getCoverOpacity(), 255);
    Director::getInstance().stepFrame(0.25f);
    EXPECT_NEAR(fade->getCoverOpacity(), 128, 2);
    // The steps now add up to 1.05 seconds, past the end of the fade, so the new scene is running
    // by itself.
    Director::getInstance().stepFrame(0.3f);
    EXPECT_EQ(Director::getInstance().getRunningScene(), next.get());
    EXPECT_FALSE(scene_->isRunning());
}

}  // namespace
