#pragma once
#include <memory>
#include <vector>

#include "engine/core/StateListener.h"

namespace engine::core {

// Owns the listeners of one object and keeps them registered with the
// process-wide event dispatcher for as long as they live.
class StateListenerList {
public:
    StateListenerList() = default;
    StateListenerList(const StateListenerList&) = delete;
    StateListenerList& operator=(const StateListenerList&) = delete;
    ~StateListenerList();

    detail::StateListenerBase& addListener(std::unique_ptr<detail::StateListenerBase> listener,
                                           int priority);
    template <class Listener>
    detail::StateListenerBase& addListener(typename Listener::Function function, int priority) {
        return addListener(make_state_listener<Listener>(std::move(function)), priority);
    }
    // Must not run inside event delivery: the dispatcher would keep pointers
    // to the destroyed listeners.
    void clear();
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

private:
    std::vector<std::unique_ptr<detail::StateListenerBase>> listeners_;
};

}  // namespace engine::core
