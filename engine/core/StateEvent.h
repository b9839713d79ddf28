#pragma once
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/StateEventBase.h"
#include "engine/core/StateListener.h"

namespace engine::core {

namespace detail {
template <class Listener>
struct EventValues;
template <int Id, class... Args>
struct EventValues<StateListener<Id, Args...>> {
    using type = std::tuple<std::remove_cvref_t<Args>...>;
};
}  // namespace detail

// An event for one listener type. Every argument is stored by value, so an
// event never refers back to the state that produced it.
template <class Listener>
class StateEvent : public detail::StateEventBase {
public:
    using Values = typename detail::EventValues<Listener>::type;

    template <class... Args>
    explicit StateEvent(Args&&... args) : values_(std::forward<Args>(args)...) {}

    void dispatch(detail::StateListenerBase* listener) const override {
        if (auto* typed = dynamic_cast<const Listener*>(listener)) {
            std::apply([typed](const auto&... v) { typed->onEvent(v...); }, values_);
        }
    }
    bool canDispatch(const detail::StateListenerBase* listener) const override {
        return dynamic_cast<const Listener*>(listener) != nullptr;
    }
    int getId() const override { return Listener::kId; }
    const Values& values() const { return values_; }

private:
    Values values_;
};

}  // namespace engine::core
