/*
 * Creates keyboard listeners with both callbacks empty and leaves their release to the autorelease
 * pool.
 */
#include "platform/core/events/EventListenerKeyboard.h"

namespace stage {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace stage
