/*
 * Pairs an event name with a callback that receives the custom event; the private constructor
 * leaves create as the way to make one.
 */
#pragma once
#include <functional>
#include <string>

#include "platform/core/events/EventListener.h"

namespace stage {

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return eventName_; }
    // An empty callback is skipped, since calling an empty std::function throws.
    void invoke(EventCustom* event) const {
        if (callback_) {
            callback_(event);
        }
    }

private:
    EventListenerCustom(std::string name, Callback callback)
        : EventListener(Kind::Custom),
          eventName_(std::move(name)),
          callback_(std::move(callback)) {}

    std::string eventName_;
    Callback callback_;
};

}  // namespace stage
