/*
 * Drives one frame at a time: stepFrame runs timers and actions, applies a requested scene change,
 * draws when shouldDraw agrees and drains the autorelease pool. replaceScene only records its
 * request in next_, so the switch waits until the scheduler has finished its update. A transition
 * passes through twice: switchScene makes it the running scene, and finishTransition later puts
 * the incoming scene in its place.
 */
#include "platform/core/scene/Director.h"

#include <climits>

#include "platform/core/actions/ActionManager.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/core/scene/TransitionScene.h"

namespace stage {

Director& Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()) {
    // Reads running_ at each call, so the dispatcher follows scene changes without being told.
    dispatcher_->setSceneRoot([this]() -> Node* { return running_.get(); });
    // Objects made before the first use of the director may sit in the pool; leave them be.
    scheduleActions();
}

// The scheduler ticks the action manager like any other target, so pausing the director, which
// skips the scheduler's update, halts actions as well.
void Director::scheduleActions() {
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate(actions, INT_MIN, false,
                               [actions](float dt) { actions->update(dt); });
}

void Director::reset() {
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    AutoreleasePool::getInstance().clear();
    dispatcher_->removeAllEventListeners();
    scheduleActions();
    paused_ = false;
    ambientInterval_ = 0.0f;
    drawRequested_ = true;
    animating_ = true;
    ended_ = false;
}

// Ignores zero, negative and unchanged factors, so listeners hear of real changes only.
void Director::setContentScaleFactor(float factor) {
    if (factor > 0.0f && factor != contentScaleFactor_) {
        contentScaleFactor_ = factor;
        dispatcher_->dispatchCustomEvent(EventProjectionChanged);
    }
}

void Director::runWithScene(Scene* scene) {
    if (running_ || scene == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    next_ = scene;
}

void Director::switchScene() {
    RefPtr<Scene> next = std::move(next_);
    // Keeps the outgoing scene alive through its exit hooks and the reassignment of running_.
    RefPtr<Scene> previous = running_;
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        // The transition ends the outgoing scene itself once it is over.
        transition->setOutgoing(previous.get());
    } else if (previous) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
    }
    if (previous && previous->isTransition()) {
        previous->onExit();
        previous->cleanup();
    }
    running_ = next;
    running_->onEnter();
    if (!running_->isTransition()) {
        running_->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition(Scene* incoming) {
    RefPtr<Scene> transition = running_;
    running_ = incoming;
    incoming->onEnterTransitionDidFinish();
    if (transition) {
        transition->onExit();
        transition->cleanup();
        // The transition is still on the stack of its own update; let the pool end it.
        transition->retain();
        // Hands the reference just taken to the pool, which drops it when it is next cleared.
        transition->autorelease();
    }
}

// With an ambient interval of 0.1 and frames of 0.04 seconds, an otherwise quiet scene draws on
// every third frame: 0.04 and 0.08 fall short, 0.12 reaches it.
bool Director::shouldDraw(float dt, bool switched) {
    sinceDrawn_ += dt;
    const bool draw = ambientInterval_ <= 0.0f || switched || drawRequested_ ||
                      sinceDrawn_ >= ambientInterval_ || actionManager_->hasFiniteActionRunning();
    if (draw) {
        sinceDrawn_ = 0.0f;
        drawRequested_ = false;
    }
    return draw;
}

void Director::stepFrame(float dt) {
    if (!animating_) {
        return;
    }
    if (!paused_) {
        scheduler_->update(dt);
    }
    // Sent even while paused, since only the scheduler's update is skipped.
    dispatcher_->dispatchCustomEvent(EventAfterUpdate);
    // Taken before the switch consumes next_; it forces the new scene's first frame to be drawn.
    const bool switched = next_ != nullptr;
    if (switched) {
        switchScene();
    }
    if (drawer_ && running_ && shouldDraw(dt, switched)) {
        drawer_->drawFrame(running_.get());
        dispatcher_->dispatchCustomEvent(EventAfterDraw);
        drawer_->presentFrame();
    }
    ++totalFrames_;
    // Drained last, so objects autoreleased during the frame stay usable until it has been drawn.
    AutoreleasePool::getInstance().clear();
}

}  // namespace stage
