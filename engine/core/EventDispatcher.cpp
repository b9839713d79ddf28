/*
 * Queues state events in arrival order and offers each to the registered listeners that accept it.
 * Walking the queue is left to enumerateEvents, which both dispatchEvents and clearEvents use,
 * while dispatchEvent delivers a given event without touching the queue. New listeners are simply
 * appended, and the order by priority is restored at the next delivery. Listeners are held as raw
 * pointers, so they must be removed before they are destroyed.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace engine::core {

void EventDispatcher::addListener(detail::StateListenerBase* listener, std::int32_t priority) {
    if (dispatching_)
        return;
    listeners_.emplace_back(priority, listener);
    unsorted_ = true;
}

void EventDispatcher::removeListener(const detail::StateListenerBase* listener) {
    if (dispatching_)
        return;
    unsorted_ = true;
    auto found = std::find_if(listeners_.begin(), listeners_.end(),
                              [listener](const auto& entry) { return entry.second == listener; });
    if (found != listeners_.end())
        listeners_.erase(found);
}

bool EventDispatcher::isRegistered(const detail::StateListenerBase* listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [listener](const auto& entry) { return entry.second == listener; });
}

void EventDispatcher::pushEvent(EventPointer event) {
    // Null events are dropped here, so dispatchEvents can dereference what it takes from the
    // queue.
    if (event)
        events_.push_back(std::move(event));
}

void EventDispatcher::pushEvents(EventList events) {
    for (auto& event : events)
        pushEvent(std::move(event));
}

const EventDispatcher::EventPointer& EventDispatcher::getNextEvent() const {
    static const EventPointer none;
    return events_.empty() ? none : events_.front();
}

void EventDispatcher::dispatchEvent(const detail::StateEventBase& event) {
    if (unsorted_) {
        // Stable, so listeners of equal priority hear an event in the order they were added:
        // priorities 5, 10, 5 become 10, first 5, second 5.
        std::stable_sort(listeners_.begin(), listeners_.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        unsorted_ = false;
    }
    dispatching_ = true;
    for (const auto& [priority, listener] : listeners_) {
        if (event.canDispatch(listener))
            event.dispatch(listener);
    }
    dispatching_ = false;
}

void EventDispatcher::enumerateEvents(const std::function<bool(const EventPointer&)>& visit) {
    while (!events_.empty()) {
        // The event stays at the front while visit runs. Appending to a deque keeps references to
        // its elements valid, so a handler may push more events meanwhile.
        if (!visit(events_.front()))
            return;
        events_.pop_front();
    }
}

void EventDispatcher::dispatchEvents(const Predicate& accept) {
    enumerateEvents([this, &accept](const EventPointer& event) {
        if (accept && !accept(event))
            return false;
        dispatchEvent(*event);
        return true;
    });
}

void EventDispatcher::clearEvents(const Predicate& accept) {
    enumerateEvents([&accept](const EventPointer& event) { return !accept || accept(event); });
}

}  // namespace engine::core
