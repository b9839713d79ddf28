#include "app/interfaces/game-scene/EventPacer.h"

#include <utility>

#include "engine/core/ControllerManager.h"
#include "engine/tarn/StateEvents.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

engine::core::EventDispatcher& dispatcher() {
    return *engine::core::ControllerManager::getInstance().getEventDispatcher();
}

// The seat an event of a turn or a move is about: every one of them names it first.
template <class Event, class... More>
std::optional<unsigned> seatOf(const engine::core::detail::StateEventBase& event) {
    if (const auto* typed = dynamic_cast<const Event*>(&event))
        return std::get<0>(typed->values());
    if constexpr (sizeof...(More) > 0)
        return seatOf<More...>(event);
    else
        return std::nullopt;
}

std::optional<unsigned> seatOfFront() {
    auto& queue = dispatcher();
    if (!queue.hasEvents())
        return std::nullopt;
    return seatOf<TurnToLeadEvent, TurnToBeatEvent, PlayEvent, PassEvent>(*queue.getNextEvent());
}

}  // namespace

bool EventPacer::isDelayedEvent(int id) {
    return id == kTurnToLeadEvent || id == kTurnToBeatEvent || id == kFinishedEvent;
}

bool EventPacer::isSettlementEvent(int id) {
    return id == kFinishedEvent || id == kPointsChangedEvent;
}

bool EventPacer::isMoveEvent(int id) {
    return id == kPlayEvent || id == kPassEvent;
}

void EventPacer::announceNextTurn() {
    auto& queue = dispatcher();
    if (!queue.hasEvents())
        return;
    const int id = queue.getNextEvent()->getId();
    if (id != kTurnToLeadEvent && id != kTurnToBeatEvent)
        return;
    if (const auto seat = seatOfFront(); seat && hooks_.turnComing)
        hooks_.turnComing(*seat);
}

bool EventPacer::isHeldMove() const {
    auto& queue = dispatcher();
    if (!thinkingLeft_ || *thinkingLeft_ < 0 || !isMoveEvent(queue.getNextEvent()->getId()))
        return false;
    const auto seat = seatOfFront();
    return seat && hooks_.isComputer && hooks_.isComputer(*seat);
}

// Hands over the front event alone, then what waited for it to be out.
void EventPacer::deliverOne(Times times) {
    const int id = dispatcher().getNextEvent()->getId();
    if (id == kTurnToLeadEvent || id == kTurnToBeatEvent)
        thinkingLeft_ = times.thinking;
    else if (isMoveEvent(id))
        thinkingLeft_.reset();
    bool first = true;
    dispatcher().dispatchEvents([&first](const auto&) { return std::exchange(first, false); });
    if (hooks_.afterEach)
        hooks_.afterEach();
    announceNextTurn();
}

void EventPacer::pace(std::int64_t elapsed, Times times) {
    // Counted like the waiting time: a held move goes once more than the
    // thinking time has passed since the frame its turn was handed over.
    if (thinkingLeft_)
        *thinkingLeft_ -= elapsed;
    auto& queue = dispatcher();
    if (!queue.hasEvents())
        return;
    const int id = queue.getNextEvent()->getId();
    if (!isDelayedEvent(id)) {
        while (queue.hasEvents() && !isDelayedEvent(queue.getNextEvent()->getId()) && !isHeldMove())
            deliverOne(times);
        return;
    }
    // A countdown that runs out exactly stays running for one more frame:
    // the event goes once more than the waiting time has passed. (Taking 0
    // for "not started" would restart it there, forever at some frame times.)
    const auto key = static_cast<unsigned>(id);
    auto countdown = countdowns_.find(key);
    if (countdown == countdowns_.end()) {
        countdowns_[key] = id == kTurnToLeadEvent ? times.waiting / 2 : times.waiting;
        announceNextTurn();
        return;
    }
    countdown->second -= elapsed;
    if (countdown->second >= 0)
        return;
    countdowns_.erase(countdown);
    // A finish opens its move's settlement, which is shown whole in this
    // frame; turns go one run at a time.
    const bool settling = id == kFinishedEvent;
    while (queue.hasEvents()) {
        const int next = queue.getNextEvent()->getId();
        const bool more =
            settling ? next != kTurnToLeadEvent && next != kTurnToBeatEvent : isDelayedEvent(next);
        if (!more)
            break;
        deliverOne(times);
    }
}

}  // namespace lanterra
