/*
 * Ties one reference to the lifetime of a handle. Copying takes another reference, while moving
 * hands over the pointer and leaves the count alone.
 */
#pragma once
// Owning handle to a reference-counted engine object: retains on copy,
// releases on destruction.
#include <utility>

namespace stage {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference beside the creator's own: an object fresh from create() goes to 2, then
    // back to 1 when the pool drains.
    RefPtr(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}  // NOLINT
    ~RefPtr() { reset(); }

    // The argument already holds its reference before the swap and drops the old one as it goes,
    // so assigning a handle to itself cannot delete the object.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset() {
        if (object_) {
            // The pointer is cleared before the release, so a destructor that reaches this handle
            // again finds it empty.
            std::exchange(object_, nullptr)->release();
        }
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const = default;
    // Orders by address, which suits keys in ordered containers but means nothing beyond that.
    bool operator<(const RefPtr& other) const { return object_ < other.object_; }

private:
    T* object_ = nullptr;
};

}  // namespace stage
