/*
 * Builds autoreleased float animations; the callback arrives by value and is moved onwards.
 */
#include "platform/core/actions/ActionFloat.h"

#include "platform/core/base/Create.h"

namespace stage {

ActionFloat* ActionFloat::create(float duration, float from, float to, Callback callback) {
    return makeAutoreleased<ActionFloat>(duration, from, to, std::move(callback));
}

}  // namespace stage
