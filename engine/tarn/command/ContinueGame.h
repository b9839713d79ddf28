#pragma once
#include "engine/core/StateCommandProtocol.h"
#include "engine/tarn/StateBuilder.h"

namespace engine::tarn::command {

// Deals the next deal of a match; the finished deal decides who leads.
class ContinueGame : public core::StateCommandProtocol<State> {
public:
    explicit ContinueGame(const State& finished) : finished_(finished) {}
    State process(const State* current, core::EventList& events) const override {
        return StateBuilder(current->getPointMode()).setLastState(finished_).build(events);
    }
    bool canProcess(const State* current) const override { return current != nullptr; }

private:
    State finished_;
};

}  // namespace engine::tarn::command
