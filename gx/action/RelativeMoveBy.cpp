/*
 * Moves a node by rebasing start_ on every update, so that displacements from elsewhere are kept
 * instead of overwritten.
 */
#include "gx/action/RelativeMoveBy.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace gx {

RelativeMoveBy* RelativeMoveBy::create(float duration, const stage::Vec2& vector) {
    return stage::makeAutoreleased<RelativeMoveBy>(duration, vector);
}

void RelativeMoveBy::startWithTarget(stage::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void RelativeMoveBy::update(float t) {
    // With vector (10, 0) from 0, t = 0.5 puts the node at 5; if something else moves it to 8,
    // start_ becomes 3 and t = 1 ends at 13.
    start_ += target_->getPosition() - previous_;
    const stage::Vec2 position = start_ + vector_ * t;
    target_->setPosition(position);
    previous_ = position;
}

}  // namespace gx
