/*
 * Registration, enabling and pausing gate every listener; one bound to a node also needs that node
 * running and unpaused.
 */
#include "platform/core/events/EventListener.h"

#include "platform/core/scene/Node.h"

namespace stage {

bool EventListener::isLive() const {
    if (!registered_ || !enabled_ || paused_) {
        return false;
    }
    return node_ == nullptr || (node_->isRunning() && !node_->isPaused());
}

}  // namespace stage
