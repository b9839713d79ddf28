#pragma once
// What the search needs from a game. The protocols are compile-time: a game's
// state and move derive from the empty marker bases below and satisfy the
// concepts, so they stay plain trivially copyable values (the search copies a
// state at every node and plays millions of moves on copies) and every call in
// the search loop can be inlined.
#include <concepts>
#include <cstdint>
#include <ostream>
#include <vector>

namespace mcts {

// A move: a copyable value that can describe itself.
struct ActionProtocol {
    constexpr bool operator==(const ActionProtocol&) const = default;
};

template <class A>
concept Action = std::derived_from<A, ActionProtocol> && std::copyable<A> &&
    requires(const A a, std::ostream& out) {
    a.dump(out);
};

namespace detail {

// What a play-out needs: whose turn it is, who moved last, when it ends, the
// final score of every player, and a uniformly random legal move.
struct StateProtocolBase {
    constexpr bool operator==(const StateProtocolBase&) const = default;
};

template <class S>
concept PlayableState = std::derived_from<S, StateProtocolBase> && std::copyable<S> &&
    requires(S s, const S c, unsigned player) {
    { c.isTerminal() } -> std::same_as<bool>;
    { c.getLastPlayerIndex() } -> std::convertible_to<unsigned>;
    { c.getNextPlayerIndex() } -> std::convertible_to<unsigned>;
    { c.getPlayerCount() } -> std::convertible_to<unsigned>;
    { c.getReward(player) } -> std::convertible_to<float>;
    s.applyRandomAction();
};

}  // namespace detail

// What the tree needs on top: the legal moves of the player to move (empty
// when terminal), applying one in place, and the move that led here.
template <class A>
struct StateProtocol : detail::StateProtocolBase {
    using ActionType = A;
    constexpr bool operator==(const StateProtocol&) const = default;
};

template <class S>
concept State = detail::PlayableState<S> && Action<typename S::ActionType> &&
    requires(S s, const S c, const typename S::ActionType& a) {
    { c.getActions() } -> std::same_as<std::vector<typename S::ActionType>>;
    { c.getLastAction() } -> std::convertible_to<typename S::ActionType>;
    s.applyAction(a);
};

}  // namespace mcts
