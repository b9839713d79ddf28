#pragma once

namespace engine::core::detail {

// A receiver of one kind of state event, matched to events by its id.
class StateListenerBase {
public:
    virtual ~StateListenerBase() = default;
    virtual int getId() const = 0;
};

}  // namespace engine::core::detail
