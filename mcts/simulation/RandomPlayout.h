#pragma once
// The default play-out: from the node's state, the player to move makes a
// uniformly random legal move (the state's own applyRandomAction) until the
// game ends; a state that plays a whole play-out itself (playOut) does so in
// one call, and may then keep what every move would look up. A game may hand the tree a guided
// play-out instead: any type with the same play operation, returning the final state.
#include <concepts>

#include "mcts/StateProtocol.h"

namespace mcts::simulation {

template <class P, class S>
concept Playout = std::copy_constructible<P> && requires(const P playout, const S& state) {
    { playout.play(state) } -> std::same_as<S>;
};

struct RandomPlayout {
    template <detail::PlayableState S>
    S play(const S& start) const {
        S state = start;
        if constexpr (requires { state.playOut(); }) {
            state.playOut();
        } else {
            while (!state.isTerminal()) {
                state.applyRandomAction();
            }
        }
        return state;
    }
};

}  // namespace mcts::simulation
