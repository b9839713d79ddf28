/*
 * Walks node trees to pause, resume, measure or test them, and ties an event listener's
 * registration to the life of a handle.
 */
#include "gx/node/NodeFunctions.h"

#include <vector>

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Node.h"

namespace gx {

void doRecursively(stage::Node* node, const std::function<void(stage::Node*)>& function) {
    // Lets callers pass null, pauseAll and resumeAll included.
    if (node == nullptr) {
        return;
    }
    // The function may change the children; walk a copy.
    const std::vector<stage::Node*> children = node->getChildren();
    for (stage::Node* child : children) {
        doRecursively(child, function);
    }
    function(node);
}

void pauseAll(stage::Node* node) {
    doRecursively(node, [](stage::Node* n) { n->pause(); });
}

void resumeAll(stage::Node* node) {
    doRecursively(node, [](stage::Node* n) { n->resume(); });
}

stage::Rect getCascadeContentSize(const stage::Node* node, int depth) {
    const stage::Size& size = node->getContentSize();
    stage::Rect rect{0, 0, size.width, size.height};
    // Depth 0 gives the node's own rectangle, and a negative depth counts as 0.
    if (depth <= 0) {
        return rect;
    }
    for (const stage::Node* child : node->getChildren()) {
        // The transform brings the child's rectangle into this node's space before merging: a 50
        // by 50 child whose corner lies at (80, 0) in a 100 by 100 node widens the result to 130
        // by 100.
        rect = rect.unionWithRect(
            child->getNodeToParentTransform().apply(getCascadeContentSize(child, depth - 1)));
    }
    return rect;
}

bool isActuallyVisible(const stage::Node* node) {
    // Only the node itself is asked whether it runs; the loop checks visibility up to the root.
    if (node == nullptr || !node->isRunning()) {
        return false;
    }
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

void ListenerRemover::operator()(stage::EventListener* listener) const {
    if (listener != nullptr) {
        // Unregister first: the handle's own reference keeps the listener alive during the
        // removal.
        stage::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

UniqueListener make_unique_listener(stage::EventListener* listener) {
    if (listener != nullptr) {
        // Balanced by the release in ListenerRemover.
        listener->retain();
    }
    return UniqueListener(listener);
}

}  // namespace gx
