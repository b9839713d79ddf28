/*
 * Scales both axes in a straight line from the values read at the start; the single-value create()
 * uses the same scale for both.
 */
#include "platform/core/actions/ScaleTo.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return makeAutoreleased<ScaleTo>(duration, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Kept apart from update() so that ScaleBy can put its own deltas here.
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

}  // namespace stage
