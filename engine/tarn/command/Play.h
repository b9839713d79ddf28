/*
 * Holds the cards chosen at construction and, when processed, plays them on a copy of the current
 * state.
 */
#pragma once
#include "engine/core/StateCommandProtocol.h"
#include "engine/tarn/State.h"

namespace engine::tarn::command {

// The seat to move plays some cards.
class Play : public core::StateCommandProtocol<State> {
public:
    explicit Play(CardCollection cards) : cards_(cards) {}
    State process(const State* current, core::EventList& events) const override {
        // The action names no seat: the state's own turn decides who plays the cards.
        State next = *current;
        next.applyAction(Action::createPlayAction(cards_), &events);
        return next;
    }
    bool canProcess(const State* current) const override { return current != nullptr; }

private:
    CardCollection cards_;
};

}  // namespace engine::tarn::command
