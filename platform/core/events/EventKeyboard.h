/*
 * Carries a key code and a press flag, both fixed at construction, so a key's press and its
 * release are two separate events.
 */
#pragma once
// A key pressed or released.
#include "platform/core/events/Event.h"
#include "platform/core/events/KeyCode.h"

namespace stage {

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed)
        : Event(Type::Keyboard), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

}  // namespace stage
