/*
 * Creates the delay as an autoreleased object with the given duration.
 */
#include "platform/core/actions/DelayTime.h"

#include "platform/core/base/Create.h"

namespace stage {

DelayTime* DelayTime::create(float duration) {
    return makeAutoreleased<DelayTime>(duration);
}

}  // namespace stage
