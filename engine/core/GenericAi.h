#pragma once
// One computer move computed off the main thread: the computation runs on a
// thread of its own with its own copy of the state, and the main thread asks
// once per frame, without waiting, whether the move is there.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/core/Clock.h"

namespace engine::core {

namespace detail {
class GenericAiProtocol {
public:
    virtual ~GenericAiProtocol() = default;
    virtual bool isComputing() const = 0;
};
}  // namespace detail

template <class State>
class GenericAi : public detail::GenericAiProtocol {
public:
    using Action = typename State::ActionType;
    using Compute = std::function<Action(State)>;

    explicit GenericAi(Compute compute) : compute_(std::move(compute)) {}

    // Starts the computation unless one is running. A thread that cannot be
    // started raises its error here.
    void computeMove(const State& state) {
        if (isComputing())
            return;
        startTime_ = nowMicroseconds();
        pending_.reset();
        pending_ =
            std::make_unique<std::future<Action>>(std::async(std::launch::async, compute_, state));
    }

    bool isComputing() const override {
        return pending_ && pending_->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    // The move once it is there (an error of the computation is raised
    // here); nothing while it is still being computed.
    std::optional<Action> getComputedMove() {
        if (!pending_ || isComputing())
            return std::nullopt;
        auto pending = std::move(pending_);
        return pending->get();
    }

    std::int64_t getStartTime() const { return startTime_; }

private:
    std::int64_t startTime_ = 0;
    Compute compute_;
    std::unique_ptr<std::future<Action>> pending_;
};

}  // namespace engine::core
