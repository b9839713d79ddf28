#include "engine/core/Scheduler.h"

namespace engine::core {

void Scheduler::schedule(const std::string& key, Callback callback, std::int64_t delay,
                         std::uint32_t times) {
    auto& target = processing_ ? pendingTimers_ : timers_;
    target.try_emplace(key, CallbackInfo{delay, times, std::move(callback)});
}

void Scheduler::scheduleOnce(const std::string& key, Callback callback, std::int64_t delay) {
    schedule(key, std::move(callback), delay, 1);
}

void Scheduler::unschedule(const std::string& key) {
    if (processing_) {
        pendingRemovals_.push_back(key);
    } else {
        timers_.erase(key);
    }
}

bool Scheduler::isScheduled(const std::string& key) const {
    return timers_.count(key) != 0;
}

void Scheduler::process(std::int64_t elapsed) {
    flush();
    processing_ = true;
    for (auto& [key, timer] : timers_) {
        if (timer.remaining > elapsed) {
            timer.remaining -= elapsed;
            continue;
        }
        timer.remaining = 0;
        --timer.times;
        timer.callback(elapsed);
        if (timer.times == 0)
            unschedule(key);
    }
    processing_ = false;
    // A timer that ran its last time is gone at once: a key scheduled again
    // before the next frame (a turn answered between two frames) must not
    // meet the spent timer and be dropped as a duplicate.
    flush();
}

void Scheduler::flush() {
    for (auto& [key, timer] : pendingTimers_)
        timers_.try_emplace(key, std::move(timer));
    pendingTimers_.clear();
    for (const auto& key : pendingRemovals_)
        timers_.erase(key);
    pendingRemovals_.clear();
}

}  // namespace engine::core
