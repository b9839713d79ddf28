#pragma once
// The engine scheduler: per-frame updates ordered by priority and keyed
// timers per target, advanced once a frame by the director. Callbacks may
// schedule and unschedule (themselves too) while they run: removals take
// effect at once, additions from the next frame. Work from other threads
// comes in through performFunctionInMainThread.
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace stage {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned RepeatForever = UINT_MAX - 1;

    // Fires after delay, then every interval, repeat + 1 times in all.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Lower priorities update first.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Thread-safe; runs at the start of the next update on the main thread.
    void performFunctionInMainThread(std::function<void()> function);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    void update(float dt);

private:
    struct Timer {
        void* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed = 0.0f;
        unsigned fired = 0;
        bool delayDone = false;
        bool removed = false;
    };
    struct Update {
        void* target;
        int priority;
        Callback callback;
        bool removed = false;
    };

    void runMainThreadFunctions();
    void runTimer(Timer& timer, float dt);

    std::vector<std::shared_ptr<Update>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<void*> paused_;
    std::mutex functionsMutex_;
    std::vector<std::function<void()>> functions_;
    float timeScale_ = 1.0f;
};

}  // namespace stage
