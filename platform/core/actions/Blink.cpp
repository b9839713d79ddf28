/*
 * Splits the duration into equal slices, hides the target in the first half of each and shows it
 * in the second.
 */
#include "platform/core/actions/Blink.h"

#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

Blink* Blink::create(float duration, int blinks) {
    return makeAutoreleased<Blink>(duration, blinks);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) {
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With 2 blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 visible.
    const float slice = 1.0f / blinks_;
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

}  // namespace stage
