/*
 * Works out the shortest turn to the end angle at the start.
 */
#include "platform/core/actions/RotateTo.h"

#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    start_ = std::fmod(start_, 360.0f);
    // From 350 to 10 the difference is -340, which becomes 20; the result stays within -180 and
    // 180.
    delta_ = std::remainder(end_ - start_, 360.0f);
}

}  // namespace stage
