#pragma once
// The computer moves in flight. A timer of the controller manager's scheduler
// polls them once per frame on the main thread and hands each finished move
// to its callback; cancelled ones are dropped unseen. A search cannot be
// interrupted: dropping one that still runs waits for it to end.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/GenericAi.h"

namespace engine::core {

template <class State>
class GenericAiPack {
public:
    using Action = typename State::ActionType;
    static constexpr const char* kTimerKey = "generic_ai_pack";

    struct Computation {
        bool cancelled = false;
        std::int64_t minimumDelay =
            0;  // milliseconds after the start before the move is handed over
        std::function<void(const Action&)> onComputed;
        std::unique_ptr<GenericAi<State>> ai;
    };

    GenericAiPack() {
        livePacks().push_back(this);
        schedule();
    }
    // The timer is shared by every pack alive, so a controller built while
    // the one it replaces still exists is polled from the start, and the
    // old one's end does not take the timer away from it.
    ~GenericAiPack() {
        std::erase(livePacks(), this);
        if (livePacks().empty())
            unschedule();
    }
    GenericAiPack(const GenericAiPack&) = delete;
    GenericAiPack& operator=(const GenericAiPack&) = delete;

    static void schedule() {
        ControllerManager::getInstance().getScheduler()->schedule(
            kTimerKey, [](std::int64_t) { updateLivePacks(); }, 0, 4294967295u);
    }
    static void unschedule() {
        if (auto& scheduler = ControllerManager::getInstance().getScheduler())
            scheduler->unschedule(kTimerKey);
    }

    // Takes a computation whose computeMove has already been started.
    void compute(std::unique_ptr<GenericAi<State>> ai,
                 std::function<void(const Action&)> onComputed, std::int64_t minimumDelay) {
        computations_.push_back(
            Computation{false, minimumDelay, std::move(onComputed), std::move(ai)});
    }

    void cancelAll() {
        for (auto& computation : computations_)
            computation.cancelled = true;
    }
    std::size_t size() const { return computations_.size(); }

    void updateComputation() {
        for (std::size_t i = computations_.size(); i-- > 0;) {
            if (computations_[i].cancelled) {
                remove(i);
                continue;
            }
            Computation& computation = computations_[i];
            const std::int64_t elapsed =
                (nowMicroseconds() - computation.ai->getStartTime()) / 1000;
            if (elapsed <= computation.minimumDelay)
                continue;
            auto action = computation.ai->getComputedMove();
            if (!action)
                continue;
            // Out of the list before the callback runs: it may start the next move.
            auto onComputed = std::move(computation.onComputed);
            remove(i);
            onComputed(*action);
        }
    }

private:
    static std::vector<GenericAiPack*>& livePacks() {
        static std::vector<GenericAiPack*> packs;
        return packs;
    }
    // A callback may end a pack (leaving the table): walk a copy and skip
    // the packs that are gone.
    static void updateLivePacks() {
        const std::vector<GenericAiPack*> packs = livePacks();
        for (GenericAiPack* pack : packs) {
            if (std::find(livePacks().begin(), livePacks().end(), pack) != livePacks().end())
                pack->updateComputation();
        }
    }

    void remove(std::size_t i) {
        if (i + 1 != computations_.size())
            std::swap(computations_[i], computations_.back());
        computations_.pop_back();
    }

    std::vector<Computation> computations_;
};

}  // namespace engine::core
