#pragma once
// The catalogue of deal events: one listener type per id, each with the
// arguments its handlers take.
#include <array>
#include <memory>
#include <utility>

#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/tarn/State.h"

namespace engine::tarn {

enum EventId : int {
    kNewGameEvent = 0,
    kTurnToLeadEvent = 1,
    kTurnToBeatEvent = 2,
    kPlayEvent = 3,
    kPassEvent = 4,
    kFinishedEvent = 5,
    kPointsChangedEvent = 6,
    kGameOverEvent = 7,
    kStateSnapshotEvent = 8,
};

using Hands = std::array<CardCollection, kPlayerCount>;

// first seat, hands
using NewGameListener = core::StateListener<kNewGameEvent, unsigned, const Hands&>;
// seat, hand
using TurnToLeadListener = core::StateListener<kTurnToLeadEvent, unsigned, const CardCollection&>;
// seat, passed, hand, table
using TurnToBeatListener = core::StateListener<kTurnToBeatEvent, unsigned, bool,
                                               const CardCollection&, const CardCollection&>;
// seat, previous table, played, hand after, first move of the deal
using PlayListener = core::StateListener<kPlayEvent, unsigned, const CardCollection&,
                                         const CardCollection&, const CardCollection&, bool>;
// seat, hand
using PassListener = core::StateListener<kPassEvent, unsigned, const CardCollection&>;
// seat, ranking, what it still holds
using FinishedListener =
    core::StateListener<kFinishedEvent, unsigned, PlayerRanking, const CardCollection&>;
// seat, points after the change, change, the deal at that moment
using PointsChangedListener =
    core::StateListener<kPointsChangedEvent, unsigned, float, float, const State&>;
using GameOverListener = core::StateListener<kGameOverEvent>;
// a whole deal was restored
using StateSnapshotListener = core::StateListener<kStateSnapshotEvent, const State&>;

using NewGameEvent = core::StateEvent<NewGameListener>;
using TurnToLeadEvent = core::StateEvent<TurnToLeadListener>;
using TurnToBeatEvent = core::StateEvent<TurnToBeatListener>;
using PlayEvent = core::StateEvent<PlayListener>;
using PassEvent = core::StateEvent<PassListener>;
using FinishedEvent = core::StateEvent<FinishedListener>;
using PointsChangedEvent = core::StateEvent<PointsChangedListener>;
using GameOverEvent = core::StateEvent<GameOverListener>;
using StateSnapshotEvent = core::StateEvent<StateSnapshotListener>;

// Appends events when asked to; the instance for false compiles to nothing,
// so the search's moves never build an event or its arguments.
template <bool Enabled>
struct StateEventPusher {
    template <class Event, class... Args>
    static void push(core::EventList*, Args&&...) {}
};

template <>
struct StateEventPusher<true> {
    template <class Event, class... Args>
    static void push(core::EventList* events, Args&&... args) {
        if (events)
            events->push_back(std::make_unique<Event>(std::forward<Args>(args)...));
    }
};

}  // namespace engine::tarn
