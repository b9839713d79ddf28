/*
 * Runs actions on nodes in a live scene and checks the node's state after a known amount of
 * simulated time. The usual path is to build an action, hand it to runAction, advance the frames
 * with step, then read position, opacity or the count of running actions. Since time moves through
 * step alone, the expected values are plain arithmetic on frame length and duration. The tween
 * curves are tested at the end as pure functions, without a scene.
 */
#include <cmath>

#include "StageFixture.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/ActionFloat.h"
#include "platform/core/actions/ActionManager.h"
#include "platform/core/actions/Blink.h"
#include "platform/core/actions/CallFunc.h"
#include "platform/core/actions/DelayTime.h"
#include "platform/core/actions/FadeIn.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/FadeTo.h"
#include "platform/core/actions/Hide.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/RemoveSelf.h"
#include "platform/core/actions/Repeat.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/RotateTo.h"
#include "platform/core/actions/ScaleBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/actions/Sequence.h"
#include "platform/core/actions/Spawn.h"
#include "platform/core/actions/Speed.h"
#include "platform/core/actions/TargetedAction.h"
#include "platform/core/actions/TintTo.h"
#include "platform/core/actions/Tween.h"

namespace {

using namespace stage;

// Seconds per simulated frame; ten of them make up a one-second action.
constexpr float Frame = 0.1f;

class ActionTest : public StageFixture {
protected:
    // Creates the node on first use and adds it to the scene, so later calls in the same test
    // return the same node.
    Node* node() {
        if (!node_) {
            node_ = Node::create();
            scene_->addChild(node_);
        }
        return node_;
    }
    // Not an owning pointer: the scene keeps the node alive, so a test that removes it must hold
    // its own reference.
    Node* node_ = nullptr;
};

TEST_F(ActionTest, MoveAdvancesWithFrameTimeAndStopsAtTheEnd) {
    node()->runAction(MoveBy::create(1.0f, {100, 0}));
    // 0.3 of the one second has passed, so the node is 30 of the 100 points along.
    step(Frame, 3);
    EXPECT_NEAR(node()->getPositionX(), 30, 1e-3);
    // Brings the total to 1.3 s. The move must stop at exactly 100 instead of running on to 130,
    // and must leave the node's list of actions.
    step(Frame, 10);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 100);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
    struct Case {
        const char* name;
        // A factory, so the action is not built until its row runs.
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    const Case cases[] = {
        {"move to",
         [] {
             return MoveTo::create(0.5f, {7, 9});
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{7, 9}));
         }},
        {"rotate by", [] { return RotateBy::create(0.5f, 360); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360); }},
        {"rotate to, the short way", [] { return RotateTo::create(0.5f, -90); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -90); }},
        {"scale to", [] { return ScaleTo::create(0.5f, 2, 3); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 3); }},
        {"scale by", [] { return ScaleBy::create(0.5f, 4); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 4); }},
        {"fade out", [] { return FadeOut::create(0.5f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", [] { return FadeTo::create(0.5f, 100); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"tint",
         [] {
             return TintTo::create(0.5f, {10, 20, 30});
         },
         [](Node* n) {
             EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
         }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"blink restores visibility", [] { return Blink::create(0.5f, 3); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"eased move",
         [] {
             return ActionEase::backOut(MoveBy::create(0.5f, {10, 0}));
         },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 10, 1e-4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh node for each row, so that no row starts from the values another one left
        // behind.
        auto* target = Node::create();
        scene_->addChild(target);
        target->runAction(c.make());
        // 0.7 s against durations of 0.5 s: the spare frames make sure the action has ended,
        // whatever rounding does to the sum of the steps.
        step(Frame, 7);
        c.check(target);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
        target->removeFromParent();
    }
}

TEST_F(ActionTest, SequenceRunsPartsInTurnAndCallsBackOnce) {
    int calls = 0;
    node()->runAction(Sequence::create(MoveBy::create(0.2f, {10, 0}),
                                       CallFunc::create([&] { ++calls; }),
                                       MoveBy::create(0.2f, {0, 10})));
    // The first move ends with the second frame, and the callback has to fire in that same frame.
    // The second move has not gained any height yet.
    step(Frame, 2);
    EXPECT_NEAR(node()->getPositionX(), 10, 1e-4);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node()->getPositionY(), 0, 1e-4);
    step(Frame, 5);
    EXPECT_EQ(node()->getPosition(), (Vec2{10, 10}));
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, OneLongFrameFinishesEverySequencePart) {
    int calls = 0;
    node()->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }),
                                       MoveTo::create(0.1f, {5, 5})));
    // One step covers the delay, the callback and the move together. The sequence must still run
    // the callback it jumps over, and must bring the last move to its end.
    step(10.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node()->getPosition(), (Vec2{5, 5}));
}

TEST_F(ActionTest, SpawnRunsTogetherForTheLongestDuration) {
    auto* spawn = Spawn::create(MoveBy::create(0.2f, {10, 0}), FadeOut::create(0.4f));
    // The longer of 0.2 and 0.4, not their sum.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
    node()->runAction(spawn);
    // Halfway through the fade, opacity is half of 255, about 128, while the shorter move is
    // already complete.
    step(Frame, 2);
    EXPECT_NEAR(node()->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node()->getOpacity(), 128, 1);
    step(Frame, 2);
    EXPECT_EQ(node()->getOpacity(), 0);
}

TEST_F(ActionTest, RepeatCountsWholeRoundsEvenAcrossLongFrames) {
    int calls = 0;
    node()->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 4));
    // 0.25 s holds two whole rounds of 0.1 s and half of a third, so there are two calls.
    step(0.25f);
    EXPECT_EQ(calls, 2);
    // The time now adds up to 1.25 s, enough for twelve rounds, but the count given to Repeat
    // stops it at four.
    step(1.0f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesOvershootIntoTheNextRound) {
    node()->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    // One and a half rounds turn the node by 540 degrees. The remainder after 360 is 180, whether
    // or not the node wraps its angle.
    step(0.5f, 3);
    EXPECT_NEAR(std::fmod(node()->getRotation(), 360.0f), 180, 1e-3);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpeedScalesTime) {
    auto* speed = Speed::create(MoveBy::create(1.0f, {100, 0}), 2.0f);
    node()->runAction(speed);
    // 0.2 s at double speed counts as 0.4 s of the move, hence 40.
    step(Frame, 2);
    EXPECT_NEAR(node()->getPositionX(), 40, 1e-3);
    // The new speed applies from here on and leaves the progress made so far alone: 0.2 s at half
    // speed adds 10 to the 40.
    speed->setSpeed(0.5f);
    step(Frame, 2);
    EXPECT_NEAR(node()->getPositionX(), 50, 1e-3);
}

TEST_F(ActionTest, TargetedActionMovesAnotherNode) {
    auto* other = Node::create();
    scene_->addChild(other);
    // The action runs on node() but acts on other, so node() itself must stay at the origin.
    node()->runAction(TargetedAction::create(other, MoveTo::create(0.1f, {3, 4})));
    step(Frame);
    EXPECT_EQ(other->getPosition(), (Vec2{3, 4}));
    EXPECT_EQ(node()->getPosition(), (Vec2{0, 0}));
}

TEST_F(ActionTest, FloatAnimationReportsInterpolatedValues) {
    std::vector<float> seen;
    node()->runAction(ActionFloat::create(0.4f, 10, 20, [&](float v) { seen.push_back(v); }));
    step(Frame, 4);
    // One report per frame and none for the start value. The first comes a quarter of the way from
    // 10 to 20, at 12.5.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 12.5f, 1e-4);
    EXPECT_FLOAT_EQ(seen.back(), 20);
}

TEST_F(ActionTest, TagsStopOnlyTheirActions) {
    auto* a = MoveBy::create(1, {10, 0});
    a->setTag(5);
    // Keeps its default tag, so stopping tag 5 must leave it running.
    auto* b = FadeOut::create(1);
    node()->runAction(a);
    node()->runAction(b);
    EXPECT_EQ(node()->getActionByTag(5), a);
    node()->stopActionByTag(5);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node()->getActionByTag(5), nullptr);
}

TEST_F(ActionTest, RemoveSelfInsideASequenceIsSafe) {
    // Holds the node through its own removal, so that it can still be inspected afterwards.
    RefPtr<Node> watched = node();
    node()->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([] {})));
    // The delay takes the first frame; the other two give the sequence time to get past the
    // removal and to let go of the node.
    step(Frame, 3);
    EXPECT_EQ(watched->getParent(), nullptr);
    // The remaining reference is watched itself, so neither the scene nor the finished action
    // still holds the node.
    EXPECT_EQ(watched->getReferenceCount(), 1u);
}

TEST_F(ActionTest, PausedNodesKeepTheirActionsStill) {
    node()->runAction(MoveBy::create(1, {10, 0}));
    node()->pause();
    step(Frame, 3);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 0);
    node()->resume();
    // The three paused frames must not be made up for: one frame of movement gives 1, not 4.
    step(Frame);
    EXPECT_NEAR(node()->getPositionX(), 1, 1e-4);
}

TEST_F(ActionTest, ActionsOnNodesOutsideTheSceneWaitForEntry) {
    auto* loose = Node::create();
    loose->runAction(MoveBy::create(1, {10, 0}));
    // The loose node is not in the scene yet, so this frame must not count towards its move.
    step(Frame);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    scene_->addChild(loose);
    step(Frame);
    EXPECT_NEAR(loose->getPositionX(), 1, 1e-4);
}

TEST(TweenTest, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        const char* name;
        Easing easing;
        // The exponent for the plain ease curves and the period for the elastic one; the remaining
        // rows pass 0.
        float parameter;
        // Ease in gives 0.5 to the power of the rate, 0.25 for rate 2. Ease out uses the inverse
        // power, so rate 2 gives the square root of 0.5. The back curves leave the range from 0 to
        // 1 on purpose.
        float atHalf;
    };
    const Case cases[] = {
        {"linear", Easing::Linear, 0, 0.5f},
        {"ease in rate 2", Easing::In, 2, 0.25f},
        {"ease in rate 1.5", Easing::In, 1.5f, 0.35355339f},
        {"ease out rate 2", Easing::Out, 2, 0.70710678f},
        {"ease in-out rate 2", Easing::InOut, 2, 0.5f},
        {"back in pulls back", Easing::BackIn, 0, -0.0876975f},
        {"back out overshoots", Easing::BackOut, 0, 1.0876975f},
        {"elastic out period 1", Easing::ElasticOut, 1, 1.03125f},
        {"sine out", Easing::SineOut, 0, 0.70710678f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(tween(c.easing, 0.0f, c.parameter), 0.0f, 1e-3);
        EXPECT_NEAR(tween(c.easing, 1.0f, c.parameter), 1.0f, 1e-3);
        EXPECT_NEAR(tween(c.easing, 0.5f, c.parameter), c.atHalf, 1e-4);
    }
}

}  // namespace
