#pragma once
// Hands the queued state events to the table at a readable pace: turns and
// finishes wait for the seats' waiting time (a turn to lead for half of it),
// the rest shows at once, and a finish brings its move's whole settlement
// with it. A turn is announced as soon as it is the next to come, so the
// seat can show that it is on turn for the whole wait, and a computer
// seat's move is held until its thinking time has passed since its turn,
// however soon the move was found.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace lanterra {

class EventPacer {
public:
    struct Hooks {
        // Runs after every single event handed over.
        std::function<void()> afterEach;
        // The seat whose turn comes next, once the wait for it starts.
        std::function<void(unsigned seat)> turnComing;
        // Whether a computer plays the seat (its moves wait for its thinking time).
        std::function<bool(unsigned seat)> isComputer;
    };
    struct Times {
        std::int64_t waiting = 0;
        std::int64_t thinking = 0;
    };

    explicit EventPacer(Hooks hooks) : hooks_(std::move(hooks)) {}

    // One frame of elapsed milliseconds; called every frame, queue empty or not.
    void pace(std::int64_t elapsed, Times times);

    static bool isDelayedEvent(int id);
    static bool isSettlementEvent(int id);
    static bool isMoveEvent(int id);

private:
    void deliverOne(Times times);
    void announceNextTurn();
    bool isHeldMove() const;

    Hooks hooks_;
    std::unordered_map<unsigned, std::int64_t> countdowns_;
    // The thinking time left of the seat whose turn was handed over last.
    std::optional<std::int64_t> thinkingLeft_;
};

}  // namespace lanterra
