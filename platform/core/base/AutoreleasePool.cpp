#include "platform/core/base/AutoreleasePool.h"

#include <algorithm>

#include "platform/core/base/Ref.h"

namespace stage {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::clear() {
    // A release may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(objects_);
    for (Ref* object : objects) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace stage
