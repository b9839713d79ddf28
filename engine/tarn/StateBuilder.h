#pragma once
#include <array>

#include "engine/core/StateProtocol.h"
#include "engine/tarn/State.h"

namespace engine::tarn {

// Shuffles and deals a deal: the first of a match (whoever holds 3♠ leads
// and must play it), or a following one (the previous deal decides who leads).
class StateBuilder : public core::StateBuilderProtocol<State> {
public:
    explicit StateBuilder(PointMode mode) : pointMode_(mode) {}

    StateBuilder& setLastState(const State& last);
    StateBuilder& setCardCollections(const std::array<CardCollection, kPlayerCount>& hands);
    State build() const;

private:
    PointMode pointMode_;
    bool hasLastState_ = false;
    State lastState_;
    std::array<CardCollection, kPlayerCount> hands_{};
    bool hasHands_ = false;
};

}  // namespace engine::tarn
