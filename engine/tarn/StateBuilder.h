#pragma once
#include <array>

#include "engine/core/StateProtocol.h"
#include "engine/tarn/State.h"

namespace engine::tarn {

// Shuffles and deals a deal under the match's rules: the first of a match
// (whoever holds 3♠ leads, and plays it when the rules say so), or a
// following one (the previous deal decides who leads, and its rules hold).
// A hand that wins as dealt ends the deal at once.
class StateBuilder : public core::StateBuilderProtocol<State> {
public:
    explicit StateBuilder(PointMode mode, const Rules& rules = {})
        : pointMode_(mode), rules_(rules) {}

    StateBuilder& setLastState(const State& last);
    StateBuilder& setCardCollections(const std::array<CardCollection, kPlayerCount>& hands);
    State build() const;
    // The same, telling the table: the new deal, then an instant win.
    State build(core::EventList& events) const;

private:
    State deal() const;

    PointMode pointMode_;
    Rules rules_;
    bool hasLastState_ = false;
    State lastState_;
    std::array<CardCollection, kPlayerCount> hands_{};
    bool hasHands_ = false;
};

}  // namespace engine::tarn
