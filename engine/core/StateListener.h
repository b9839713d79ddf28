/*
 * Wraps a callable in a listener whose type carries the event id and argument list, so an event
 * can recognise it by dynamic_cast and pass its stored values to onEvent.
 */
#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/StateListenerBase.h"

namespace engine::core {

// A listener for event id Id whose handler takes Args.
template <int Id, class... Args>
class StateListener : public detail::StateListenerBase {
public:
    static constexpr int kId = Id;
    using Function = std::function<void(Args...)>;

    explicit StateListener(Function function) : function_(std::move(function)) {}
    int getId() const override { return Id; }
    void onEvent(Args... args) const {
        // Calling an empty std::function would throw, so a listener without a handler ignores the
        // event.
        if (function_)
            function_(args...);
    }

private:
    Function function_;
};

template <class Listener>
std::unique_ptr<detail::StateListenerBase> make_state_listener(
    typename Listener::Function function) {
    return std::make_unique<Listener>(std::move(function));
}

}  // namespace engine::core
