/*
 * Sends touch, key and custom events through the director's dispatcher and checks who hears them
 * and in what order. Listeners append short marks to log_, so a single string comparison covers
 * order, number of calls and silence. For touches, touchable places a listening square in the
 * scene and tap plays one complete touch over it. The keyboard and custom event tests register
 * their listeners directly.
 */
#include "StageFixture.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Node.h"

namespace {

using namespace stage;

class EventDispatcherTest : public StageFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance().getEventDispatcher(); }

    // A square node at `origin` whose listener logs "<name><phase>" and claims
    // touches that fall inside it.
    Node* touchable(const std::string& name, Vec2 origin, int z, bool swallow) {
        auto* node = Node::create();
        node->setContentSize({100, 100});
        node->setPosition(origin);
        scene_->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name is captured by value because the listener is called long after touchable has
        // returned.
        listener->onTouchBegan = [this, node, name](Touch* t, Event*) {
            // Converts to the node's own coordinates, so the same test rectangle serves any
            // origin: (60, 60) on a node at (50, 50) becomes (10, 10).
            const Vec2 local = node->convertTouchToNodeSpace(t);
            const bool inside = Rect{0, 0, 100, 100}.containsPoint(local);
            // A capital B marks a touch that was claimed, a small b one that was heard but
            // refused.
            log_ += name + (inside ? "B" : "b");
            // The answer decides the rest of the touch: a listener that returns false here gets no
            // moved or ended call.
            return inside;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_ += name + "M"; };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_ += name + "E"; };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    void tap(Vec2 at) {
        RefPtr<Touch> touch(new Touch(1, at));
        // The smart pointer has taken its own reference, so the one that came with new is given up
        // here. Releasing first would destroy the touch before anything held it.
        touch->release();
        EventTouch began(EventTouch::Phase::Began, touch.get());
        dispatcher()->dispatchEvent(&began);
        // The same Touch object goes through all three phases, so they belong to one touch.
        touch->moveTo(at + Vec2{1, 0});
        EventTouch moved(EventTouch::Phase::Moved, touch.get());
        dispatcher()->dispatchEvent(&moved);
        EventTouch ended(EventTouch::Phase::Ended, touch.get());
        dispatcher()->dispatchEvent(&ended);
    }

    std::string log_;
};

TEST_F(EventDispatcherTest, FrontMostNodeHearsFirstAndSwallows) {
    touchable("back", {0, 0}, 0, true);
    touchable("front", {50, 50}, 1, true);
    // This point lies in both squares, so the missing marks from back show that front swallowed
    // the touch.
    tap({60, 60});
    EXPECT_EQ(log_, "frontBfrontMfrontE");
}

TEST_F(EventDispatcherTest, TouchesOutsideTheFrontNodeFallThrough) {
    touchable("back", {0, 0}, 0, true);
    touchable("front", {50, 50}, 1, true);
    // Inside back alone. Front is still asked first and refuses, and a refused touch is not
    // swallowed.
    tap({10, 10});
    EXPECT_EQ(log_, "frontbbackBbackMbackE");
}

TEST_F(EventDispatcherTest, WithoutSwallowingEveryClaimantHearsTheTouch) {
    touchable("back", {0, 0}, 0, false);
    touchable("front", {50, 50}, 1, false);
    tap({60, 60});
    // Both claim the touch, and each phase goes to both listeners, front before back, ahead of the
    // next phase.
    EXPECT_EQ(log_, "frontBbackBfrontMbackMfrontEbackE");
}

TEST_F(EventDispatcherTest, PausedOrHiddenFromTheSceneNodesHearNothing) {
    // Both silenced nodes lie in front of live and would swallow the tap, so a call to either
    // would show in the log and keep live from hearing it.
    Node* paused = touchable("paused", {0, 0}, 1, true);
    paused->pause();
    Node* gone = touchable("gone", {0, 0}, 2, true);
    gone->removeFromParentAndCleanup(false);
    touchable("live", {0, 0}, 0, true);
    tap({10, 10});
    EXPECT_EQ(log_, "liveBliveMliveE");
}

TEST_F(EventDispatcherTest, FixedPrioritiesBracketTheSceneGraph) {
    auto add = [this](int priority, const char* name) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyReleased = [this, name](KeyCode, Event*) { log_ += name; };
        // In this helper 0 stands for a listener tied to a node instead of one with a fixed
        // number.
        if (priority == 0) {
            auto* node = Node::create();
            scene_->addChild(node);
            dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        } else {
            dispatcher()->addEventListenerWithFixedPriority(l, priority);
        }
    };
    // Added out of order on purpose: negative priorities go before the nodes and positive ones
    // after, with lower numbers first, so -7 comes before -3.
    add(5, "late");
    add(0, "node");
    add(-3, "early");
    add(-7, "first");
    // False makes this a release, the phase the listeners handle.
    EventKeyboard key(KeyCode::Back, false);
    dispatcher()->dispatchEvent(&key);
    EXPECT_EQ(log_, "firstearlynodelate");
}

TEST_F(EventDispatcherTest, StoppingPropagationKeepsLaterListenersOut) {
    for (const char* name : {"a", "b"}) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyReleased = [this, name](KeyCode, Event* e) {
            log_ += name;
            e->stopPropagation();
        };
        // Both share priority 1, so the order of adding decides and a is called first.
        dispatcher()->addEventListenerWithFixedPriority(l, 1);
    }
    EventKeyboard key(KeyCode::Back, false);
    dispatcher()->dispatchEvent(&key);
    EXPECT_EQ(log_, "a");
}

TEST_F(EventDispatcherTest, CustomEventsReachListenersByNameWithTheirData) {
    int seen = 0;
    auto* listener = dispatcher()->addCustomEventListener(
        "score", [&](EventCustom* e) { seen += *static_cast<int*>(e->getUserData()); });
    // Would overwrite the sum with -100 if an event reached listeners of another name.
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { seen = -100; });
    int value = 7;
    dispatcher()->dispatchCustomEvent("score", &value);
    dispatcher()->dispatchCustomEvent("score", &value);
    // The third dispatch comes after the removal, so the sum stays at 7 + 7 = 14.
    dispatcher()->removeEventListener(listener);
    dispatcher()->dispatchCustomEvent("score", &value);
    EXPECT_EQ(seen, 14);
}

TEST_F(EventDispatcherTest, ListenersMayRemoveThemselvesWhileDispatched) {
    EventListenerCustom* self = nullptr;
    int calls = 0;
    // The lambda captures self by reference: it is still null here, but holds the listener by the
    // time the first event is dispatched.
    self = dispatcher()->addCustomEventListener("once", [&](EventCustom*) {
        ++calls;
        dispatcher()->removeEventListener(self);
    });
    dispatcher()->dispatchCustomEvent("once");
    // Finds no listener left, so the count stays at one.
    dispatcher()->dispatchCustomEvent("once");
    EXPECT_EQ(calls, 1);
}

}  // namespace
