#pragma once
// A majority vote over the moves returned by independent searches. Equal
// moves are counted together in a hash table sized for the list, through the
// two function objects given (equal moves must hash equal). The move with the
// most votes wins; on a tie the move whose first vote comes earlier in the
// list wins, so the result is deterministic. The reference returned is the
// first element of the list equal to the winner. An empty list has no winner
// and is refused.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace mcts::parallel {

template <class A>
struct MajorSelection {
    std::function<std::size_t(const A&)> hash;      // equal moves hash equal
    std::function<bool(const A&, const A&)> equal;  // which moves count as one

    // Both function objects from the move's own hash(): two moves are the
    // same exactly when their hashes are equal.
    static MajorSelection byHash() requires requires(const A a) {
        static_cast<std::size_t>(a.hash());
    }
    {
        return {.hash = [](const A& a) { return static_cast<std::size_t>(a.hash()); },
                .equal = [](const A& a, const A& b) { return a.hash() == b.hash(); }};
    }

    const A& choose(const std::vector<A>& actions) const {
        if (actions.empty()) {
            throw std::invalid_argument("mcts::MajorSelection::choose: no vote to count");
        }
        // Keyed by the first element of each kind, so a key is also the
        // earliest element equal to it.
        auto hashOf = [this](const A* a) { return hash(*a); };
        auto equalTo = [this](const A* a, const A* b) { return equal(*a, *b); };
        std::unordered_map<const A*, unsigned, decltype(hashOf), decltype(equalTo)> votes(
            actions.size(), hashOf, equalTo);
        for (const A& action : actions) {
            ++votes[&action];
        }
        const A* winner = nullptr;
        unsigned most = 0;
        for (const A& action : actions) {
            const auto entry = votes.find(&action);
            if (entry->second > most) {
                most = entry->second;
                winner = entry->first;
            }
        }
        return *winner;
    }
};

}  // namespace mcts::parallel
