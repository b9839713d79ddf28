/*
 * Drives dialogs through a running scene, one hand-stepped frame at a time, and checks how they
 * show, stack, hide and take input. Requests go through the DialogManager singleton: one that
 * cannot start yet waits for the running transition or for the dialog above. The tests therefore
 * alternate show() or hide() with step() and compare the dialog level, which changes at other
 * moments than isActive().
 */
#include <gtest/gtest.h>

#include <optional>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "gx/dialog/DialogComponent.h"
#include "gx/dialog/DialogManager.h"
#include "platform/core/actions/DelayTime.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "tests/platform/core/AssertionCounter.h"
#include "tests/platform/core/StageFixture.h"

namespace {

using gx::dialog::Dialog;
using gx::dialog::DialogManager;
using namespace stage;

// Two frames span one 0.2 s transition; waits of three frames leave one to spare.
constexpr float Frame = 0.1f;

// A 100 × 100 dialog in the middle of the window whose transitions each
// take 0.2 s.
Dialog* makeDialog(const std::string& name) {
    Dialog* dialog = Dialog::create();
    dialog->setName(name);
    dialog->setContentSize({100, 100});
    dialog->setPosition(240, 160);
    dialog->addShowingTransition(DelayTime::create(0.2f));
    dialog->addHidingTransition(DelayTime::create(0.2f));
    return dialog;
}

class DialogTest : public StageFixture {
protected:
    // The counter starts after the first frame, so assertions raised during start-up do not count
    // towards a test's expected number.
    void SetUp() override {
        StageFixture::SetUp();
        step();
        assertions_.emplace();
    }
    // The counter ends first, keeping teardown out of its count. The fixture's scene reference is
    // dropped before the last frame, so that frame runs without it.
    void TearDown() override {
        assertions_.reset();
        Director::getInstance().reset();
        scene_.reset();
        step();
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Director::getInstance().stepFrame(Frame);
        }
    }
    static void tap(Vec2 at) {
        // release() gives up the reference that came with new, leaving the RefPtr as the owner
        // until the function returns. Both phases share this touch, which makes them one gesture.
        RefPtr<Touch> touch(new Touch(1, at));
        touch->release();
        EventTouch began(EventTouch::Phase::Began, touch.get());
        Director::getInstance().getEventDispatcher()->dispatchEvent(&began);
        EventTouch ended(EventTouch::Phase::Ended, touch.get());
        Director::getInstance().getEventDispatcher()->dispatchEvent(&ended);
    }
    static void back() {
        // Only the key's release is sent, so a listener waiting for the press would not react.
        EventKeyboard up(KeyCode::Back, false);
        Director::getInstance().getEventDispatcher()->dispatchEvent(&up);
    }
    unsigned level() { return DialogManager::getInstance().getTopDialogLevel(); }

    std::optional<AssertionCounter> assertions_;
};

TEST_F(DialogTest, ShowRunsTransitionsThenActivates) {
    RefPtr<Dialog> a = makeDialog("a");
    a->show();
    // The level rises and the scene pauses within show() itself; only activation waits for the
    // transition.
    EXPECT_EQ(level(), 1u);
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(scene_->isPaused());
    step(3);
    EXPECT_TRUE(a->isActive());
    EXPECT_EQ(a->getDialogLevel(), 1u);
    a->hide();
    // Hiding mirrors this: the dialog is inactive at once, while the level, the scene's pause and
    // the parent change only after the transition.
    EXPECT_FALSE(a->isActive());
    step(3);
    EXPECT_EQ(level(), 0u);
    EXPECT_FALSE(scene_->isPaused());
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(DialogTest, SecondDialogWaitsForTheFirstAndStacksOnIt) {
    RefPtr<Dialog> a = makeDialog("a");
    RefPtr<Dialog> b = makeDialog("b");
    a->show();
    // One frame leaves a halfway through its 0.2 s, so b can only be queued and the level stays 1.
    // Two frames later a has finished and b has been pushed.
    step();
    b->show();
    EXPECT_EQ(level(), 1u);
    step(2);
    EXPECT_TRUE(a->isActive());
    EXPECT_EQ(level(), 2u);
    // The stack is also a node tree: the upper dialog's container hangs below the lower dialog, so
    // removing the lower one first would take the upper one with it.
    EXPECT_EQ(b->getContainer()->getParent(), a.get());
    EXPECT_TRUE(a->isPaused());
    step(3);
    EXPECT_TRUE(b->isActive());
    // The upper dialog sits where it would over the bare scene.
    EXPECT_EQ(b->convertToWorldSpace({0, 0}), a->convertToWorldSpace({0, 0}));
    // The container cancels its parent's offset: a is placed at (240, 160), yet the container's
    // origin falls on the window's corner.
    EXPECT_EQ(b->getContainer()->convertToWorldSpace({0, 0}), (Vec2{0, 0}));
}

TEST_F(DialogTest, HidingALowerDialogWaitsUntilTheUpperOneIsGone) {
    RefPtr<Dialog> a = makeDialog("a");
    RefPtr<Dialog> b = makeDialog("b");
    a->show();
    b->show();
    // Two transitions in a row need four frames; six leave room for the handover.
    step(6);
    ASSERT_EQ(level(), 2u);
    a->hide();
    // Four frames are twice what hiding takes, so an unchanged level shows that the request is
    // waiting and not merely slow.
    step(4);
    EXPECT_EQ(level(), 2u);
    b->hide();
    step(2);
    EXPECT_EQ(level(), 1u);
    // The pending hide of a starts by itself once b is gone, without a second call.
    EXPECT_FALSE(a->isActive());
    step(3);
    EXPECT_EQ(level(), 0u);
}

TEST_F(DialogTest, ShowingTwiceQueuesOnePush) {
    RefPtr<Dialog> a = makeDialog("a");
    RefPtr<Dialog> b = makeDialog("b");
    a->show();
    b->show();
    b->show();
    // The repeated request raises one assertion and is dropped; a second push would have to show
    // in the level below.
    EXPECT_EQ(assertions_->count(), 1);
    step(6);
    EXPECT_EQ(level(), 2u);
}

TEST_F(DialogTest, NodesWithTheComponentKeepRunningUnderADialog) {
    auto* plain = Node::create();
    auto* marked = Node::create();
    int pauses = 0;
    auto* component = gx::dialog::DialogComponent::create();
    component->setPauseCallback([&](Dialog*) { ++pauses; });
    marked->addComponent(component);
    scene_->addChild(plain);
    scene_->addChild(marked);
    plain->runAction(MoveBy::create(1, {10, 0}));
    marked->runAction(MoveBy::create(1, {10, 0}));
    RefPtr<Dialog> a = makeDialog("a");
    a->show();
    step(5);
    // At 10 units per second, five frames of 0.1 s move the marked node by 5, while the plain node
    // stays paused at 0. The tolerance absorbs the rounding of summed frame times.
    EXPECT_FLOAT_EQ(plain->getPositionX(), 0);
    EXPECT_NEAR(marked->getPositionX(), 5, 1e-4);
    EXPECT_EQ(pauses, 1);
}

TEST_F(DialogTest, TapOutsideHidesOnlyAnActiveDialog) {
    RefPtr<Dialog> a = makeDialog("a");
    // With a centred anchor the dialog covers 190 to 290 across and 110 to 210 up, so (10, 10) is
    // outside and (240, 160) inside.
    a->setAnchorPoint({0.5f, 0.5f});
    a->show();
    step();
    // This tap falls within the showing transition. It must be ignored and not remembered, or the
    // dialog would close as soon as it became active.
    tap({10, 10});
    step(2);
    EXPECT_TRUE(a->isActive());
    tap({240, 160});
    EXPECT_TRUE(a->isActive());
    tap({10, 10});
    EXPECT_FALSE(a->isActive());
    step(3);
    EXPECT_EQ(level(), 0u);
}

TEST_F(DialogTest, CallbacksRunByPriorityThenInOrderOfAddition) {
    RefPtr<Dialog> a = makeDialog("a");
    // Each callback appends its mark, so one string records both the order and the number of
    // calls.
    std::string order;
    a->addDialogWillShowCallback([&](Dialog*) { order += "5a "; }, 5);
    a->addDialogWillShowCallback([&](Dialog*) { order += "-1 "; }, -1);
    a->addDialogWillShowCallback([&](Dialog*) { order += "5b "; }, 5);
    a->addDialogDidHideCallback([&](Dialog*) { order += "hidden"; }, 0);
    a->show();
    step(3);
    a->hide();
    step(3);
    EXPECT_EQ(order, "-1 5a 5b hidden");
}

TEST_F(DialogTest, TreesGoWithTheirScenes) {
    RefPtr<Dialog> a = makeDialog("a");
    a->show();
    step(3);
    EXPECT_EQ(DialogManager::getInstance().getTreeCount(), 1u);
    // Replacing the scene is not enough: the fixture and the test hold references of their own to
    // the scene and the dialog, and these must go too before the tree can.
    Director::getInstance().replaceScene(Scene::create());
    scene_.reset();
    a.reset();
    step(2);
    EXPECT_EQ(DialogManager::getInstance().getTreeCount(), 0u);
}

// Hides itself from inside the key handler and counts the calls through a pointer, so the counter
// has to outlive the dialog's registration.
struct ClosingDialog : Dialog, gx::BackButtonListener<ClosingDialog> {
    int* closed;
    explicit ClosingDialog(int* c) : closed(c) {}
    void onBackButtonPressed() override {
        ++*closed;
        hide();
    }
};

TEST_F(DialogTest, BackKeyClosesOnlyTheFrontDialog) {
    int lowerClosed = 0, upperClosed = 0;
    RefPtr<ClosingDialog> lower(new ClosingDialog(&lowerClosed));
    lower->release();
    lower->init();
    RefPtr<ClosingDialog> upper(new ClosingDialog(&upperClosed));
    upper->release();
    upper->init();
    // Both dialogs stay registered during both key presses, so the second press reaches the lower
    // one because the upper has left the stack, not because it stopped listening.
    lower->registerListener(lower.get());
    upper->registerListener(upper.get());
    lower->show();
    upper->show();
    step(6);
    back();
    EXPECT_EQ(upperClosed, 1);
    EXPECT_EQ(lowerClosed, 0);
    step(3);
    back();
    EXPECT_EQ(lowerClosed, 1);
    // Registration was given plain pointers, so it is ended before the RefPtrs and the counters go
    // out of scope.
    upper->unregisterListener();
    lower->unregisterListener();
}

}  // namespace
