#pragma once
#include <memory>

#include "engine/core/StateCommandProtocol.h"
#include "engine/tarn/StateEvents.h"

namespace engine::tarn::command {

// Restores a saved deal; the table redraws from the snapshot event. A deal
// stored as dealt, before its instant win was settled, is settled now: the
// table sees it end as a fresh deal would.
class LoadGame : public core::StateCommandProtocol<State> {
public:
    explicit LoadGame(const State& saved) : saved_(saved) {}
    State process(const State*, core::EventList& events) const override {
        events.push_back(std::make_unique<StateSnapshotEvent>(saved_));
        State state = saved_;
        state.settleInstantWin(&events);
        return state;
    }
    bool canProcess(const State* current) const override { return current == nullptr; }

private:
    State saved_;
};

}  // namespace engine::tarn::command
