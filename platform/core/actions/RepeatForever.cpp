/*
 * Drives the inner action through step() rather than update(), since an endless action has no
 * overall progress to share out.
 */
#include "platform/core/actions/RepeatForever.h"

#include "platform/core/base/Create.h"

namespace stage {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return makeAutoreleased<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A zero-length inner action would spin here; one round per frame then.
    int rounds = 0;
    // Allows at most 64 restarts per call, so a tiny duration and a long frame cannot hold up the
    // loop.
    while (inner_->isDone() && rounds++ < 64) {
        // An inner action of 0.5 s that stands at 1.2 s hands 0.7 s to the next round.
        const float overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        inner_->step(inner_->getDuration() > 0.0f ? overshoot : 0.0f);
        if (inner_->getDuration() <= 0.0f) {
            break;
        }
    }
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace stage
