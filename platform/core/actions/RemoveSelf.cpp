/*
 * Detaches the target from its parent in one update.
 */
#include "platform/core/actions/RemoveSelf.h"

#include "platform/core/base/Create.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Node.h"

namespace stage {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return makeAutoreleased<RemoveSelf>(cleanup);
}

void RemoveSelf::update(float) {
    // Keeps the node alive should removal drop its other references.
    RefPtr<Node> keep = target_;
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace stage
