/*
 * Passes results from posting threads to one listener through a queue that a single worker thread
 * empties. One mutex guards the queue and the stop flag, the other guards the listener.
 */
#include "platform/plugin/ads/ResultCourier.h"

namespace veltro::plugin::ads {

// worker_ is declared last in the class, so the mutexes, the queue and the flag are ready before
// run can touch them.
ResultCourier::ResultCourier() : worker_([this]() { run(); }) {}

ResultCourier::~ResultCourier() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void ResultCourier::setListener(Listener listener) {
    std::lock_guard<std::mutex> lock(listenerMutex_);
    listener_ = std::move(listener);
}

void ResultCourier::post(int code, std::string message) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.emplace_back(code, std::move(message));
    }
    wake_.notify_one();
}

void ResultCourier::run() {
    for (;;) {
        std::pair<int, std::string> result;
        {
            std::unique_lock<std::mutex> lock(queueMutex_);
            wake_.wait(lock, [this]() { return stopping_ || !queue_.empty(); });
            // Results still queued when the plug-in goes have nobody left to hear them.
            if (stopping_) {
                return;
            }
            // Taken out under the queue lock, which is released before the listener runs, so a
            // slow listener does not hold up post.
            result = std::move(queue_.front());
            queue_.pop_front();
        }
        std::lock_guard<std::mutex> lock(listenerMutex_);
        if (listener_) {
            listener_(result.first, result.second);
        }
    }
}

}  // namespace veltro::plugin::ads
