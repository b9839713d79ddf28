/*
 * Blends in a straight line from the opacity read at the start to the end value.
 */
#include "platform/core/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    float value = start_ + (static_cast<float>(end_) - start_) * t;
    // From 255 to 0, t = 0.5 gives 127.5, which rounds to 128; the clamp keeps the cast in range.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

}  // namespace stage
