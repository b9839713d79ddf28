/*
 * Keeps its own copy of a builder and asks it for a deal when processed, passing on the event
 * list.
 */
#pragma once
#include "engine/core/StateCommandProtocol.h"
#include "engine/tarn/StateBuilder.h"

namespace engine::tarn::command {

// Starts a match's first deal from a builder.
class NewGame : public core::StateCommandProtocol<State> {
public:
    explicit NewGame(const StateBuilder& builder) : builder_(builder) {}
    State process(const State*, core::EventList& events) const override {
        return builder_.build(events);
    }
    // Requires that no state exists yet, so process can ignore its first argument.
    bool canProcess(const State* current) const override { return current == nullptr; }

private:
    StateBuilder builder_;
};

}  // namespace engine::tarn::command
