#pragma once
// The queue of state events waiting to be shown, and the listeners they go
// to, highest priority first. Registrations made while an event is being
// delivered are ignored, so a handler never changes who hears the event.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StateEventBase.h"

namespace engine::core {

class EventDispatcher {
public:
    using EventPointer = std::unique_ptr<detail::StateEventBase>;
    using Predicate = std::function<bool(const EventPointer&)>;

    void addListener(detail::StateListenerBase* listener, std::int32_t priority);
    void removeListener(const detail::StateListenerBase* listener);
    bool isRegistered(const detail::StateListenerBase* listener) const;

    void pushEvent(EventPointer event);
    void pushEvents(EventList events);
    const EventPointer& getNextEvent() const;
    bool hasEvents() const { return !events_.empty(); }
    std::size_t eventCount() const { return events_.size(); }

    void dispatchEvent(const detail::StateEventBase& event);
    // Walks the queue oldest first; stops, leaving the event queued, when
    // visit returns false, and drops it otherwise.
    void enumerateEvents(const std::function<bool(const EventPointer&)>& visit);
    // Delivers queued events (also those queued meanwhile) until the
    // predicate, when given, rejects one.
    void dispatchEvents(const Predicate& accept = {});
    // Drops events from the front while the predicate accepts them (all of
    // them without a predicate).
    void clearEvents(const Predicate& accept = {});

private:
    bool dispatching_ = false;
    bool unsorted_ = false;
    std::vector<std::pair<std::int32_t, detail::StateListenerBase*>> listeners_;
    std::deque<EventPointer> events_;
};

}  // namespace engine::core
