/*
 * Runs actions and node helpers against live nodes and checks where a node ends up, in what order
 * callbacks fired and what the helpers report. The fixture puts one node into its scene before
 * each test, and the action tests start actions on that node and then push time forward in fixed
 * frames through the director. Expected positions therefore follow from the frame length times the
 * number of frames. The helper tests build small node trees by hand and call the functions
 * directly.
 */
#include <gtest/gtest.h>

#include "gx/action/RelativeMoveBy.h"
#include "gx/action/RelativeMoveTo.h"
#include "gx/action/Sequence.h"
#include "gx/action/Spawn.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "tests/platform/core/AssertionCounter.h"
#include "tests/platform/core/StageFixture.h"

namespace {

using namespace stage;

class VisualHelperTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        node_ = Node::create();
        scene_->addChild(node_);
    }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Director::getInstance().stepFrame(dt);
        }
    }
    Node* node_ = nullptr;
};

TEST_F(VisualHelperTest, TwoRelativeMovesAddUp) {
    node_->setPosition(10, 20);
    node_->runAction(gx::RelativeMoveBy::create(1.0f, {100, 0}));
    node_->runAction(gx::RelativeMoveBy::create(1.0f, {0, 100}));
    // Two frames of 0.25 s are half of the 1 s duration, so each axis has moved half of 100 from
    // its start: 10 + 50 and 20 + 50. A move that wrote an absolute position from its own start
    // would wipe out the other's share.
    step(0.25f, 2);
    EXPECT_NEAR(node_->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 70, 1e-3);
    // Five frames make 1.25 s, more than the duration, so this also checks that the moves stop
    // exactly at their end and do not overshoot.
    step(0.25f, 3);
    EXPECT_EQ(node_->getPosition(), (Vec2{110, 120}));
}

TEST_F(VisualHelperTest, RelativeMoveAddsToAPlainMove) {
    node_->runAction(gx::RelativeMoveBy::create(1.0f, {50, 0}));
    node_->runAction(MoveBy::create(1.0f, {0, 30}));
    step(0.5f, 3);
    EXPECT_EQ(node_->getPosition(), (Vec2{50, 30}));
}

TEST_F(VisualHelperTest, RelativeMoveToReachesItsEndAndHasNoReverse) {
    node_->setPosition(5, 5);
    // The reference keeps the action alive after its run, because reverse() is called on it once
    // it has finished.
    RefPtr<gx::RelativeMoveTo> to = gx::RelativeMoveTo::create(0.5f, {25, -5});
    node_->runAction(to.get());
    step(0.5f, 2);
    EXPECT_EQ(node_->getPosition(), (Vec2{25, -5}));
    {
        // The counter is made right before the call, so the single assertion it sees is the one
        // raised by reverse().
        AssertionCounter assertions;
        EXPECT_EQ(to->reverse(), nullptr);
        EXPECT_EQ(assertions.count(), 1);
    }
    RefPtr<Action> back = gx::RelativeMoveBy::create(1, {3, 4})->reverse();
    // Starting again from the origin makes the end position equal to the reversed offset itself.
    node_->setPosition(0, 0);
    node_->runAction(back.get());
    step(1.0f, 2);
    EXPECT_EQ(node_->getPosition(), (Vec2{-3, -4}));
}

TEST_F(VisualHelperTest, SequenceBuilderRunsStepsInOrder) {
    std::string log;
    auto* sequence = gx::Sequence::create()
                         ->then([&] { log += "a"; })
                         ->delay(0.2f)
                         ->then([&] { log += "b"; })
                         ->then(MoveBy::create(0.2f, {10, 0}))
                         ->then([&] { log += "c"; });
    EXPECT_EQ(sequence->getCount(), 5u);
    // Callbacks take no time, so only the delay and the move count: 0.2 + 0.2.
    EXPECT_NEAR(sequence->getDuration(), 0.4f, 1e-6);
    node_->runAction(sequence);
    step(0.1f);
    EXPECT_EQ(log, "a");
    // Now 0.3 s have passed: beyond the end of the delay at 0.2 s, but short of the end of the
    // move at 0.4 s, so "c" must still wait.
    step(0.1f, 2);
    EXPECT_EQ(log, "ab");
    step(0.1f, 2);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(node_->getPositionX(), 10);
}

TEST_F(VisualHelperTest, SpawnBuilderRunsAllTogether) {
    int calls = 0;
    auto* spawn = gx::Spawn::create()
                      ->with(MoveBy::create(0.2f, {10, 0}))
                      ->with(MoveBy::create(0.4f, {0, 10}))
                      ->with([&] { ++calls; })
                      ->delay(0.5f);
    // A spawn lasts as long as its longest member, here the 0.5 s delay and not the sum of all
    // members.
    EXPECT_NEAR(spawn->getDuration(), 0.5f, 1e-6);
    node_->runAction(spawn);
    step(0.1f, 2);
    EXPECT_EQ(calls, 1);
    // Six frames make 0.6 s, which is past the longest member, so the spawn has ended and no
    // longer counts as running.
    step(0.1f, 4);
    EXPECT_EQ(node_->getPosition(), (Vec2{10, 10}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(VisualHelperTest, DoRecursivelyVisitsChildrenBeforeParents) {
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    a->setName("a"), b->setName("b"), c->setName("c");
    a->addChild(b);
    a->addChild(c);
    auto* d = Node::create();
    d->setName("d");
    b->addChild(d);
    std::string order;
    gx::doRecursively(a, [&](Node* n) { order += n->getName(); });
    // Each subtree is finished before its parent: d before b, then c, and a last.
    EXPECT_EQ(order, "dbca");
    gx::pauseAll(a);
    EXPECT_TRUE(d->isPaused());
    gx::resumeAll(a);
    EXPECT_FALSE(c->isPaused());
}

TEST_F(VisualHelperTest, CascadeContentSizeMergesChildrenToTheGivenDepth) {
    auto* parent = Node::create();
    parent->setContentSize({10, 10});
    auto* child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(20, 0);
    parent->addChild(child);
    auto* grandchild = Node::create();
    grandchild->setContentSize({5, 5});
    grandchild->setPosition(0, 30);
    child->addChild(grandchild);
    EXPECT_EQ(gx::getCascadeContentSize(parent, 0), (Rect{0, 0, 10, 10}));
    // The child covers x from 20 to 30, which widens the parent's own 10 by 10 box to 30 by 10.
    EXPECT_EQ(gx::getCascadeContentSize(parent, 1), (Rect{0, 0, 30, 10}));
    // The grandchild sits at (20, 30) in the parent's space. Its top edge at 35 raises the height,
    // while its right edge at 25 stays inside the 30 already covered.
    EXPECT_EQ(gx::getCascadeContentSize(parent, 2), (Rect{0, 0, 30, 35}));
}

TEST_F(VisualHelperTest, ActualVisibilityNeedsARunningNodeAndVisibleAncestors) {
    auto* child = Node::create();
    node_->addChild(child);
    EXPECT_TRUE(gx::isActuallyVisible(child));
    // The child's own flag stays true; hiding the parent alone must be enough to change the
    // answer.
    node_->setVisible(false);
    EXPECT_FALSE(gx::isActuallyVisible(child));
    EXPECT_FALSE(gx::isActuallyVisible(nullptr));
    EXPECT_FALSE(gx::isActuallyVisible(Node::create()));
}

TEST_F(VisualHelperTest, UniqueListenerUnregistersWhenDropped) {
    int calls = 0;
    auto* dispatcher = Director::getInstance().getEventDispatcher();
    {
        // The handle owns the registration. Leaving the block destroys it and removes the
        // listener, so the second dispatch finds nobody and the count stays at 1.
        auto handle = gx::make_unique_listener(
            dispatcher->addCustomEventListener("ping", [&](EventCustom*) { ++calls; }));
        dispatcher->dispatchCustomEvent("ping");
    }
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(calls, 1);
}

}  // namespace
