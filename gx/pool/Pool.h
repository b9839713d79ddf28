#pragma once
// A pool of reference-counted engine objects that are cheap to hand out and
// give back. The pool keeps one reference on every instance it lists: those
// ready to be handed out wait in the free queue, oldest first; those handed
// out stay on the in-use list until they are given back or the idle test
// finds that nobody but the pool still holds them. The pool never shrinks.
// Not synchronised: main thread only.
#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/base/RefPtr.h"

namespace gx {

template <class T>
class Pool {
public:
    using Creator = std::function<T*()>;
    using Recycler = std::function<void(T*)>;
    using IdleTest = std::function<bool(T*)>;

    // Idle when the pool's own reference is the only one left.
    static bool isHeldByPoolOnly(T* instance) { return instance->getReferenceCount() == 1; }

    Pool(Creator creator, Recycler recycler)
        : Pool(std::move(creator), std::move(recycler), &Pool::isHeldByPoolOnly) {}
    Pool(Creator creator, Recycler recycler, IdleTest idle)
        : creator_(std::move(creator)), recycler_(std::move(recycler)), idle_(std::move(idle)) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    T* pop() {
        check_for_unused_instances();
        if (free_.empty()) {
            free_.emplace_back(creator_());
            ++created_;
        }
        inUse_.push_back(std::move(free_.front()));
        free_.pop_front();
        return inUse_.back().get();
    }

    void push(T* instance, bool recycle) {
        stage::RefPtr<T> held(instance);
        auto listed = std::find(inUse_.begin(), inUse_.end(), held);
        if (listed != inUse_.end())
            inUse_.erase(listed);
        if (recycle && recycler_)
            recycler_(instance);
        if (std::find(free_.begin(), free_.end(), held) == free_.end())
            free_.push_back(std::move(held));
    }

    void check_for_unused_instances() {
        // Idle instances are collected first so that push never edits the
        // list being walked.
        std::vector<stage::RefPtr<T>> idle;
        std::erase_if(inUse_, [&](const stage::RefPtr<T>& instance) {
            if (!idle_(instance.get()))
                return false;
            idle.push_back(instance);
            return true;
        });
        for (const auto& instance : idle)
            push(instance.get(), true);
    }

    std::size_t getFreeCount() const { return free_.size(); }
    std::size_t getInUseCount() const { return inUse_.size(); }
    // How many instances the creator made over the pool's life.
    std::size_t getCreatedCount() const { return created_; }

private:
    std::deque<stage::RefPtr<T>> free_;
    std::vector<stage::RefPtr<T>> inUse_;
    Creator creator_;
    Recycler recycler_;
    IdleTest idle_;
    std::size_t created_ = 0;
};

}  // namespace gx
