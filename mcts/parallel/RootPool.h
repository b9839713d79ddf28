#pragma once
// A vote that pools the searches instead of counting their answers: every
// move tried at any search's root collects the visits and rewards it got
// there, and the move the Better order ranks first over all searches wins.
// Independent searches of re-dealt worlds each see few play-outs per move; a
// majority of their answers throws away how close each decision was, the
// pooled figures keep it. Ties keep the move met first (the first search's
// order, then each later search's new moves). Equal moves are recognised
// through the two function objects (equal moves must hash equal). Searches
// that tried no move leave nothing to pool and are refused.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "mcts/SearchFigures.h"

namespace mcts::parallel {

// One move's figures over all searches.
template <class A>
struct PooledMove {
    const A* action = nullptr;
    unsigned long long visits = 0;
    double reward = 0;
};

template <class A, class Better>
struct RootPool {
    std::function<std::size_t(const A&)> hash;      // equal moves hash equal
    std::function<bool(const A&, const A&)> equal;  // which moves count as one

    static RootPool byHash() requires requires(const A a) { static_cast<std::size_t>(a.hash()); }
    {
        return {.hash = [](const A& a) { return static_cast<std::size_t>(a.hash()); },
                .equal = [](const A& a, const A& b) { return a.hash() == b.hash(); }};
    }

    const A& choose(const std::vector<SearchFigures<A>>& searches) const {
        const std::vector<PooledMove<A>> moves = pool(searches);
        if (moves.empty()) {
            throw std::invalid_argument("mcts::RootPool::choose: no move to pool");
        }
        const PooledMove<A>* winner = &moves.front();
        for (const PooledMove<A>& move : moves) {
            if (Better{}(move, *winner)) {
                winner = &move;
            }
        }
        return *winner->action;
    }

    // Every move's figures, in the order first met.
    std::vector<PooledMove<A>> pool(const std::vector<SearchFigures<A>>& searches) const {
        auto hashOf = [this](const A* a) { return hash(*a); };
        auto equalTo = [this](const A* a, const A* b) { return equal(*a, *b); };
        std::unordered_map<const A*, std::size_t, decltype(hashOf), decltype(equalTo)> index(
            16, hashOf, equalTo);
        std::vector<PooledMove<A>> moves;
        for (const SearchFigures<A>& search : searches) {
            for (const RootChild<A>& child : search.root) {
                auto [entry, added] = index.try_emplace(&child.action, moves.size());
                if (added) {
                    moves.push_back({&child.action, 0, 0});
                }
                moves[entry->second].visits += child.visits;
                moves[entry->second].reward += child.reward;
            }
        }
        return moves;
    }
};

}  // namespace mcts::parallel
