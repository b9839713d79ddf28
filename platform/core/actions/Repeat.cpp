/*
 * Maps its own progress onto rounds of the inner action, starting, finishing and stopping the
 * inner one at each boundary.
 */
#include "platform/core/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "platform/core/base/Create.h"

namespace stage {

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * times), inner_(action), times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(action, times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action, so it is stopped here
    // only while rounds remain.
    if (done_ < times_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (done_ >= times_) {
        return;
    }
    // With 3 rounds, a jump to t = 0.8 gives 2.4: two rounds are finished in the loop and the
    // third gets 0.4.
    const float total = t * times_;
    const auto reached = std::min(times_, static_cast<unsigned>(std::floor(total)));
    while (done_ < reached) {
        inner_->update(1.0f);
        inner_->stop();
        ++done_;
        if (done_ < times_) {
            inner_->startWithTarget(target_);
        }
    }
    if (done_ < times_) {
        inner_->update(total - done_);
    }
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

}  // namespace stage
