/*
 * Sets the position from a base point plus a share of the delta, moving the base by outside
 * changes.
 */
#include "platform/core/actions/MoveBy.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void MoveBy::update(float t) {
    // If this action left x at 5 and a drag made it 8, start_ shifts by 3.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

}  // namespace stage
