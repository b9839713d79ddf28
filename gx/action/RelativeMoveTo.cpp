/*
 * Works out the vector of a relative move at start time and leaves every update to RelativeMoveBy.
 */
#include "gx/action/RelativeMoveTo.h"

#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"

namespace gx {

RelativeMoveTo* RelativeMoveTo::create(float duration, const stage::Vec2& position) {
    return stage::makeAutoreleased<RelativeMoveTo>(duration, position);
}

void RelativeMoveTo::startWithTarget(stage::Node* target) {
    RelativeMoveBy::startWithTarget(target);
    // Needs the start_ that the base call has just read: from (4, 0) to an end of (10, 0) the
    // vector is (6, 0).
    vector_ = end_ - start_;
}

RelativeMoveTo* RelativeMoveTo::reverse() const {
    STAGE_ASSERT_FAIL();
    return nullptr;
}

}  // namespace gx
