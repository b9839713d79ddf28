#pragma once
#include "engine/core/StateEventBase.h"

namespace engine::core {

namespace detail {
// A change to a deal, whatever the game.
class StateCommandProtocolBase {
public:
    virtual ~StateCommandProtocolBase() = default;
};
}  // namespace detail

// A change to a deal: from the current state (none at the start of a match)
// to a new one, appending the events that describe it.
template <class State>
class StateCommandProtocol : public detail::StateCommandProtocolBase {
public:
    virtual State process(const State* current, EventList& events) const = 0;
    virtual bool canProcess(const State* current) const = 0;
};

}  // namespace engine::core
