#pragma once
// Intrusive reference count shared by every engine object. A new object
// starts with one reference owned by its creator; autorelease() hands that
// reference to the frame's pool, which drops it after the frame, so a node
// that nobody adopted during the frame goes away on its own.
#include <cstdint>

namespace stage {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }
    void release();
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return referenceCount_; }

private:
    std::uint32_t referenceCount_ = 1;
};

}  // namespace stage
