/*
 * Creates the wrapper and reverses it by wrapping the inner action's reverse at the current rate,
 * or returns null if there is none.
 */
#include "platform/core/actions/Speed.h"

#include "platform/core/base/Create.h"

namespace stage {

Speed* Speed::create(ActionInterval* action, float speed) {
    return makeAutoreleased<Speed>(action, speed);
}

Speed* Speed::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, speed_) : nullptr;
}

}  // namespace stage
