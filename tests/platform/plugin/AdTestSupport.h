#pragma once
// What the ad tests share: the results an ad plug-in reports, gathered
// from its courier thread; nodes found by name below the running scene;
// and a finger that taps a node in the middle.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventTouch.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"

namespace veltro::plugin::testing {

class ResultLog {
public:
    void add(int code) {
        // Notified under the lock: a waiter that wakes may destroy the log at once.
        std::lock_guard<std::mutex> lock(mutex_);
        codes_.push_back(code);
        threads_.push_back(std::this_thread::get_id());
        arrived_.notify_all();
    }
    // The codes once `count` have arrived; a generous bound keeps a broken
    // plug-in from hanging the run.
    std::vector<int> waitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(10), [&]() { return codes_.size() >= count; });
        return codes_;
    }
    std::vector<int> codes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return codes_;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<int> codes_;
    std::vector<std::thread::id> threads_;
};

inline stage::Node* findNode(stage::Node* root, const std::string& name) {
    if (root == nullptr || root->getName() == name) {
        return root;
    }
    for (stage::Node* child : root->getChildren()) {
        if (stage::Node* found = findNode(child, name)) {
            return found;
        }
    }
    return nullptr;
}

inline stage::Node* findInScene(const std::string& name) {
    return findNode(stage::Director::getInstance().getRunningScene(), name);
}

inline void tapAt(stage::Vec2 world) {
    stage::RefPtr<stage::Touch> touch(new stage::Touch(1, world));
    touch->release();
    auto* dispatcher = stage::Director::getInstance().getEventDispatcher();
    stage::EventTouch began(stage::EventTouch::Phase::Began, touch.get());
    dispatcher->dispatchEvent(&began);
    stage::EventTouch ended(stage::EventTouch::Phase::Ended, touch.get());
    dispatcher->dispatchEvent(&ended);
}

inline void tapNode(stage::Node* node) {
    ASSERT_NE(node, nullptr);
    const stage::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

}  // namespace veltro::plugin::testing
