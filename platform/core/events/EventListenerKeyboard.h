/*
 * Holds separate press and release callbacks, public and empty at first, so the creator assigns
 * the ones it needs.
 */
#pragma once
#include <functional>

#include "platform/core/events/EventListener.h"

namespace stage {

class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace stage
