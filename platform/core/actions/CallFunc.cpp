/*
 * Creates the callback action as an autoreleased object, moving the function in.
 */
#include "platform/core/actions/CallFunc.h"

#include "platform/core/base/Create.h"

namespace stage {

CallFunc* CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

}  // namespace stage
