/*
 * Builds custom listeners already handed to the autorelease pool, so a caller that keeps one must
 * retain it.
 */
#include "platform/core/events/EventListenerCustom.h"

namespace stage {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    listener->autorelease();
    return listener;
}

}  // namespace stage
