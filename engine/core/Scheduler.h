#pragma once
// Named millisecond timers, run once per frame by the table's frame loop.
// A timer whose delay has run out fires on every later frame until its count
// is used up. Changes made while the timers run take effect at the next run.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::core {

class Scheduler {
public:
    using Callback = std::function<void(std::int64_t elapsed)>;

    struct CallbackInfo {
        std::int64_t remaining = 0;  // milliseconds until the first firing
        std::uint32_t times = 0;     // firings left
        Callback callback;
    };

    void schedule(const std::string& key, Callback callback, std::int64_t delay,
                  std::uint32_t times);
    void scheduleOnce(const std::string& key, Callback callback, std::int64_t delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void process(std::int64_t elapsed);
    void flush();

private:
    bool processing_ = false;
    std::unordered_map<std::string, CallbackInfo> timers_;
    std::unordered_map<std::string, CallbackInfo> pendingTimers_;
    std::vector<std::string> pendingRemovals_;
};

}  // namespace engine::core
