/*
 * Keeps one Touch per id from press to release and sends every step to the director's event
 * dispatcher. Key events take the same way, except F11. The map is brought up to date even while a
 * transition holds back the touch events.
 */
#include "platform/input/InputRouter.h"

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"

namespace stage {
namespace {

void dispatch(EventTouch::Phase phase, Touch* touch) {
    Scene* running = Director::getInstance().getRunningScene();
    if (running != nullptr && running->isTransition()) {
        // Nothing on screen should react while scenes change.
        return;
    }
    EventTouch event(phase, touch);
    Director::getInstance().getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace

void InputRouter::touch(EventTouch::Phase phase, int id, Vec2 point) {
    auto it = touches_.find(id);
    if (phase == EventTouch::Phase::Began) {
        if (it != touches_.end()) {
            // A press without its release (lost focus): end the old one first.
            dispatch(EventTouch::Phase::Cancelled, it->second.get());
            touches_.erase(it);
        }
        RefPtr<Touch> fresh(new Touch(id, point));
        // Gives up the count that came with new, so the RefPtrs alone own the touch.
        fresh->release();
        touches_[id] = fresh;
        dispatch(phase, fresh.get());
        return;
    }
    // A move or release without a press, such as one after cancelAll, is dropped.
    if (it == touches_.end()) {
        return;
    }
    // This reference keeps the touch alive through the dispatch once the map entry is gone.
    RefPtr<Touch> current = it->second;
    current->moveTo(point);
    if (phase != EventTouch::Phase::Moved) {
        touches_.erase(id);
    }
    dispatch(phase, current.get());
}

void InputRouter::key(KeyCode code, bool pressed) {
    if (code == KeyCode::F11) {
        if (pressed && onFullScreenKey) {
            onFullScreenKey();
        }
        return;
    }
    EventKeyboard event(code, pressed);
    Director::getInstance().getEventDispatcher()->dispatchEvent(&event);
}

void InputRouter::cancelAll() {
    // Handlers may call back into the router, so the loop walks a local map they cannot change.
    auto touches = std::move(touches_);
    touches_.clear();
    for (auto& [id, touch] : touches) {
        dispatch(EventTouch::Phase::Cancelled, touch.get());
    }
}

}  // namespace stage
