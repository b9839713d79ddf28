/*
 * Grows a two-part platform sequence one action at a time. Every overload ends in then(action),
 * which refills the two slots and returns the same object for chaining.
 */
#include "gx/action/Sequence.h"

#include "platform/core/actions/CallFunc.h"
#include "platform/core/actions/DelayTime.h"
#include "platform/core/base/Create.h"

namespace gx {

Sequence* Sequence::create() {
    return stage::makeAutoreleased<Sequence>();
}

Sequence::Sequence() : stage::Sequence(nullptr, nullptr) {}

Sequence* Sequence::then(stage::FiniteTimeAction* action) {
    // A null action is skipped and not counted, so an optional step can be passed without breaking
    // the chain.
    if (action == nullptr) {
        return this;
    }
    if (count_ == 0) {
        setActions(action, actions_[1].get());
    } else if (count_ == 1) {
        setActions(actions_[0].get(), action);
    } else {
        // Only two slots exist, so the present pair becomes one nested sequence in the first: a,
        // b, c is held as ((a, b), c).
        setActions(stage::Sequence::createWithTwoActions(actions_[0].get(), actions_[1].get()),
                   action);
    }
    ++count_;
    return this;
}

Sequence* Sequence::then(std::function<void()> function) {
    return then(stage::CallFunc::create(std::move(function)));
}

Sequence* Sequence::delay(float seconds) {
    return then(stage::DelayTime::create(seconds));
}

}  // namespace gx
