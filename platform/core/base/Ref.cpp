/*
 * Deletes an object when its last reference goes, and queues releases for later.
 */
#include "platform/core/base/Ref.h"

#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/Log.h"

namespace stage {

void Ref::release() {
    STAGE_ASSERT(referenceCount_ > 0);
    if (--referenceCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    // The count stays as it is until the pool is cleared.
    AutoreleasePool::getInstance().add(this);
    return this;
}

}  // namespace stage
