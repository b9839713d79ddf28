#pragma once
// Hands the queued state events to the table at a readable pace: turns and
// finishes wait for the seats' waiting time (a turn to lead for half of it),
// the rest shows at once, and a finish brings its move's whole settlement
// with it.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace lanterra {

class EventPacer {
public:
    // Runs after every single event handed over.
    explicit EventPacer(std::function<void()> afterEach) : afterEach_(std::move(afterEach)) {}

    // One frame of elapsed milliseconds, with the queue holding an event.
    void pace(std::int64_t elapsed, std::int64_t waitingTime);

    static bool isDelayedEvent(int id);
    static bool isSettlementEvent(int id);

private:
    void deliverOne();

    std::function<void()> afterEach_;
    std::unordered_map<unsigned, std::int64_t> countdowns_;
};

}  // namespace lanterra
