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

}  // namespace

bool EventPacer::isDelayedEvent(int id) {
    return id == kTurnToLeadEvent || id == kTurnToBeatEvent || id == kFinishedEvent;
}

bool EventPacer::isSettlementEvent(int id) {
    return id == kFinishedEvent || id == kPointsChangedEvent;
}

// Hands over the front event alone, then what waited for it to be out.
void EventPacer::deliverOne() {
    bool first = true;
    dispatcher().dispatchEvents([&first](const auto&) { return std::exchange(first, false); });
    afterEach_();
}

void EventPacer::pace(std::int64_t elapsed, std::int64_t waitingTime) {
    auto& queue = dispatcher();
    const int id = queue.getNextEvent()->getId();
    if (!isDelayedEvent(id)) {
        while (queue.hasEvents() && !isDelayedEvent(queue.getNextEvent()->getId()))
            deliverOne();
        return;
    }
    // A countdown that runs out exactly stays running for one more frame:
    // the event goes once more than the waiting time has passed. (Taking 0
    // for "not started" would restart it there, forever at some frame times.)
    const auto key = static_cast<unsigned>(id);
    auto countdown = countdowns_.find(key);
    if (countdown == countdowns_.end()) {
        countdowns_[key] = id == kTurnToLeadEvent ? waitingTime / 2 : waitingTime;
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
        deliverOne();
    }
}

}  // namespace lanterra
