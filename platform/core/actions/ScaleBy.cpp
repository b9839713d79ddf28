/*
 * Reuses ScaleTo's update() with other deltas, reading the end fields as factors.
 */
#include "platform/core/actions/ScaleBy.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return makeAutoreleased<ScaleBy>(duration, sx, sy);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the delta the base just set: scale 2 with factor 3 gives 4, ending at 6.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

}  // namespace stage
