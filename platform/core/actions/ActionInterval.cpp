/*
 * Keeps the clock of timed actions, which starting resets so that an action can run again.
 */
#include "platform/core/actions/ActionInterval.h"

#include <algorithm>

namespace stage {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // With duration 0.5, an elapsed 0.6 still gives 1; a zero duration gives 1 without dividing.
    update(duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f);
}

}  // namespace stage
