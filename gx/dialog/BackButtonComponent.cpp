/*
 * Ties a keyboard listener to the component's time on a node: onAdd registers it and onRemove
 * takes it away. create only stores the callback and the name, so no key is heard before the
 * component is added.
 */
#include "gx/dialog/BackButtonComponent.h"

#include "platform/core/base/Create.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Node.h"

namespace gx {

BackButtonComponent* BackButtonComponent::create(std::function<void()> callback) {
    auto* component = stage::makeAutoreleased<BackButtonComponent>();
    component->initWithCallback(std::move(callback));
    return component;
}

bool BackButtonComponent::initWithCallback(std::function<void()> callback) {
    callback_ = std::move(callback);
    setName(DefaultName);
    return true;
}

void BackButtonComponent::onAdd() {
    listener_ = stage::EventListenerKeyboard::create();
    listener_->onKeyReleased = [this](stage::KeyCode code, stage::Event* event) {
        if (code != stage::KeyCode::Back || getOwner() == nullptr || !getOwner()->isRunning()) {
            return;
        }
        // Comes before the callback test, so Back is swallowed even when no callback is set.
        event->stopPropagation();
        if (callback_) {
            callback_();
        }
    };
    stage::Node::getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                              getOwner());
}

// The listener's lambda captures this, so it has to be unregistered when the component leaves its
// node. A second call does nothing.
void BackButtonComponent::onRemove() {
    if (listener_) {
        stage::Node::getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
}

}  // namespace gx
