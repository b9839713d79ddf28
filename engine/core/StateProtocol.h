#pragma once
#include <memory>

#include "engine/core/Persistence.h"
#include "engine/core/StateEventBase.h"
#include "mcts/StateProtocol.h"

namespace engine::core {

// What the match controller needs from a deal on top of what the search
// needs: moves that report their events, the events that open a deal and
// ask for the next move, and the deal as a flat text map.
template <class Action>
struct StateProtocol : mcts::StateProtocol<Action> {
    static constexpr unsigned getPlayerCount() { return 4; }
    constexpr bool operator==(const StateProtocol&) const = default;
};

template <class S>
concept ControllableState = mcts::State<S> &&
    requires(S s, const S c, const typename S::ActionType& a, EventList* events,
             const KeyValueMap& map) {
    s.applyAction(a, events);
    { c.newGameEvent() } -> std::same_as<std::unique_ptr<detail::StateEventBase>>;
    { c.nextTurnEvent() } -> std::same_as<std::unique_ptr<detail::StateEventBase>>;
    { c.save() } -> std::same_as<KeyValueMap>;
    { s.load(map) } -> std::same_as<bool>;
};

// Builds the state a deal starts from.
template <class State>
struct StateBuilderProtocol {};

}  // namespace engine::core
