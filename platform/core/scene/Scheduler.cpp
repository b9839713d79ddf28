/*
 * Drives per-frame updates and keyed timers from a single call per frame. Each update first runs
 * the functions queued for the main thread, then the update callbacks in priority order, then the
 * timers. The last two run from copied lists of shared pointers, so callbacks can change the real
 * lists while the loop goes on. An entry dropped midway is marked removed as well as erased,
 * because the copy still holds it and checks that mark.
 */
#include "platform/core/scene/Scheduler.h"

#include <algorithm>

namespace stage {

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    // A target has at most one timer per key, so scheduling a key again replaces the old timer and
    // restarts its count.
    unschedule(key, target);
    auto timer = std::make_shared<Timer>(Timer{
        target, key, std::move(callback), std::max(0.0f, interval), repeat, std::max(0.0f, delay)});
    // Without a delay the first firing waits one interval, like every later one.
    timer->delayDone = timer->delay == 0.0f;
    timers_.push_back(std::move(timer));
    if (paused) {
        // Pausing applies to the whole target, so its other timers and its update stop too.
        pauseTarget(target);
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, RepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target && timer->key == key) {
            timer->removed = true;
        }
    }
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : timers_) {
        timer->removed = timer->removed || timer->target == target;
    }
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
    unscheduleUpdate(target);
    // The set is keyed by bare address; a leftover entry would leave a later object at that
    // address paused.
    paused_.erase(target);
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->target == target && t->key == key; });
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<Update>(Update{target, priority, std::move(callback)});
    // Inserts after entries of equal priority, so those run in the order they were scheduled.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const auto& u) { return p < u->priority; });
    updates_.insert(at, std::move(entry));
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& update : updates_) {
        update->removed = update->removed || update->target == target;
    }
    std::erase_if(updates_, [](const auto& u) { return u->removed; });
}

void Scheduler::pauseTarget(void* target) {
    paused_.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    paused_.erase(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    return paused_.count(target) != 0;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard lock(functionsMutex_);
    functions_.push_back(std::move(function));
}

void Scheduler::runMainThreadFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard lock(functionsMutex_);
        // Swapping under the lock and calling outside it lets a function queue another without
        // deadlock; that one waits for the next update.
        functions.swap(functions_);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    const float wait = timer.delayDone ? timer.interval : timer.delay;
    if (timer.elapsed < wait) {
        return;
    }
    const float firedAfter = timer.elapsed;
    // Carries the excess over: with an interval of 0.5, reaching 0.7 fires once and leaves 0.2. A
    // wait of zero fires on every update.
    timer.elapsed = wait > 0.0f ? timer.elapsed - wait : 0.0f;
    timer.delayDone = true;
    ++timer.fired;
    // With repeat 2, the third firing gives 3 > 2 and is the last.
    const bool last = timer.repeat != RepeatForever && timer.fired > timer.repeat;
    // Copy: the callback may unschedule (and so destroy) its own timer.
    Callback callback = timer.callback;
    // Removed before the call, so a callback that schedules the same key again keeps its new
    // timer.
    if (last) {
        unschedule(timer.key, timer.target);
    }
    callback(firedAfter);
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    runMainThreadFunctions();
    const auto updates = updates_;
    for (const auto& update : updates) {
        if (!update->removed && !isTargetPaused(update->target)) {
            update->callback(dt);
        }
    }
    const auto timers = timers_;
    for (const auto& timer : timers) {
        if (!timer->removed && !isTargetPaused(timer->target)) {
            runTimer(*timer, dt);
        }
    }
}

}  // namespace stage
