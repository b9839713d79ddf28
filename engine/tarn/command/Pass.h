/*
 * Applies a pass to a copy of the current state and returns the copy, collecting the events on the
 * way.
 */
#pragma once
#include "engine/core/StateCommandProtocol.h"
#include "engine/tarn/State.h"

namespace engine::tarn::command {

// The seat to move passes.
class Pass : public core::StateCommandProtocol<State> {
public:
    State process(const State* current, core::EventList& events) const override {
        State next = *current;
        next.applyAction(Action::createPassAction(), &events);
        return next;
    }
    // process dereferences the pointer, so a state must exist.
    bool canProcess(const State* current) const override { return current != nullptr; }
};

}  // namespace engine::tarn::command
