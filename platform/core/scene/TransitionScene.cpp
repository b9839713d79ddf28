/*
 * Runs two scenes side by side for a set time, then passes the incoming one to the director.
 * Entering starts the per-frame update, which advances the progress until it reaches 1 and ends
 * the transition once.
 */
#include "platform/core/scene/TransitionScene.h"

#include <algorithm>

#include "platform/core/scene/Director.h"

namespace stage {

TransitionScene::TransitionScene(float duration, Scene* incoming)
    : duration_(std::max(0.0f, duration)), incoming_(incoming) {
    Scene::init();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outgoing_) {
        outgoing_->onExitTransitionDidStart();
    }
    incoming_->onEnter();
    scheduleUpdate();
    onProgress(0.0f);
}

void TransitionScene::onExit() {
    unscheduleUpdate();
    Scene::onExit();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
    // A zero duration completes on the first update instead of dividing by zero.
    const float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    onProgress(t);
    if (t >= 1.0f) {
        finish();
    }
}

void TransitionScene::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    unscheduleUpdate();
    if (outgoing_) {
        outgoing_->onExit();
        outgoing_->cleanup();
        outgoing_.reset();
    }
    Director::getInstance().finishTransition(incoming_.get());
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& transform) {
    // With a duration of 1, the switch comes at 0.5; without an outgoing scene, the incoming one
    // shows throughout.
    Scene* shown = elapsed_ < duration_ / 2 && outgoing_ ? outgoing_.get() : incoming_.get();
    shown->visit(renderer, transform, true);
}

}  // namespace stage
