#pragma once
#include <memory>
#include <vector>

#include "engine/core/StateListenerBase.h"

namespace engine::core::detail {

// One change of a deal, carrying copies of everything a listener needs.
class StateEventBase {
public:
    virtual ~StateEventBase() = default;
    virtual void dispatch(StateListenerBase* listener) const = 0;
    virtual bool canDispatch(const StateListenerBase* listener) const = 0;
    virtual int getId() const = 0;
};

}  // namespace engine::core::detail

namespace engine::core {

// The events one move appends, in the order the changes happened.
using EventList = std::vector<std::unique_ptr<detail::StateEventBase>>;

}  // namespace engine::core
