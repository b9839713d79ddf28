/*
 * Turns a fixed destination into a MoveBy delta once the start position is known.
 */
#include "platform/core/actions/MoveTo.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_, so the base call comes first.
    delta_ = end_ - start_;
}

}  // namespace stage
