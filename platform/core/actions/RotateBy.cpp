/*
 * Sets the angle from the start value plus a share of the delta; unlike MoveBy, it overwrites
 * rotation made by others meanwhile.
 */
#include "platform/core/actions/RotateBy.h"

#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

}  // namespace stage
