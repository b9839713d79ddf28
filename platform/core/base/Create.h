#pragma once
// Builds an engine object whose first reference belongs to the frame's pool,
// the way every create() of the engine hands objects out.
#include <utility>

namespace stage {

template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace stage
