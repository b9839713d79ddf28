/*
 * Grows a two-part platform spawn one action at a time. Every overload ends in with(action), which
 * updates the unpadded parts and then rebuilds the platform spawn from them.
 */
#include "gx/action/Spawn.h"

#include "platform/core/actions/CallFunc.h"
#include "platform/core/actions/DelayTime.h"
#include "platform/core/base/Create.h"

namespace gx {

Spawn* Spawn::create() {
    return stage::makeAutoreleased<Spawn>();
}

Spawn::Spawn() : stage::Spawn(nullptr, nullptr) {}

Spawn* Spawn::with(stage::FiniteTimeAction* action) {
    if (action == nullptr) {
        return this;
    }
    // The platform spawn pads its parts; keep the unpadded ones to rebuild from.
    if (count_ == 0) {
        first_ = action;
    } else if (count_ == 1) {
        second_ = action;
    } else {
        // From the third action on, the earlier parts are nested to free a slot: a, b, c becomes
        // ((a, b), c), still all started together.
        first_ = stage::Spawn::createWithTwoActions(first_.get(), second_.get());
        second_ = action;
    }
    // After the first action second_ is still null, as both parts are in the constructor.
    setActions(first_.get(), second_.get());
    ++count_;
    return this;
}

Spawn* Spawn::with(std::function<void()> function) {
    return with(stage::CallFunc::create(std::move(function)));
}

Spawn* Spawn::delay(float seconds) {
    return with(stage::DelayTime::create(seconds));
}

}  // namespace gx
