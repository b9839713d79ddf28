/*
 * Pairs a touch with the phase it has reached; the touch is a plain pointer, so it must outlive
 * the event's use.
 */
#pragma once
// A phase of one touch.
#include "platform/core/events/Event.h"

namespace stage {

class EventTouch : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    EventTouch(Phase phase, Touch* touch) : Event(Type::Touch), phase_(phase), touch_(touch) {}
    Phase getPhase() const { return phase_; }
    Touch* getTouch() const { return touch_; }

private:
    Phase phase_;
    Touch* touch_;
};

}  // namespace stage
