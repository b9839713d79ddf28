/*
 * Registers a Back key listener at a node's place in the scene graph and removes it on request or
 * on destruction, since its lambda points back to this object.
 */
#include "gx/dialog/BackButtonListenerBase.h"

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Node.h"

namespace gx::detail {

BackButtonListenerBase::~BackButtonListenerBase() {
    unregisterListener();
}

void BackButtonListenerBase::registerListener(stage::Node* node) {
    // One object follows one node at most; registering again moves it.
    unregisterListener();
    listener_ = stage::EventListenerKeyboard::create();
    // The node is captured as a plain pointer and must outlive the registration.
    listener_->onKeyReleased = [this, node](stage::KeyCode code, stage::Event* event) {
        if (code != stage::KeyCode::Back || !node->isRunning()) {
            return;
        }
        event->stopPropagation();
        onBack();
    };
    stage::Node::getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                              node);
}

void BackButtonListenerBase::unregisterListener() {
    if (listener_) {
        stage::Node::getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
}

}  // namespace gx::detail
