#pragma once
// A vote that pools the searches instead of counting their answers: every
// move tried at any search's root collects the visits it got there, and the
// move with the most visits over all searches wins. Independent searches of
// re-dealt worlds each see few play-outs per move; a majority of their
// answers throws away how close each decision was, the pooled visits keep
// it. Ties keep the move met first (the first search's order). Equal moves
// are recognised through the two function objects (equal moves must hash
// equal). Searches that tried no move leave nothing to pool and are refused.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "mcts/SearchFigures.h"

namespace mcts::parallel {

template <class A>
struct PooledVisits {
    std::function<std::size_t(const A&)> hash;      // equal moves hash equal
    std::function<bool(const A&, const A&)> equal;  // which moves count as one

    static PooledVisits byHash() requires requires(const A a) {
        static_cast<std::size_t>(a.hash());
    }
    {
        return {.hash = [](const A& a) { return static_cast<std::size_t>(a.hash()); },
                .equal = [](const A& a, const A& b) { return a.hash() == b.hash(); }};
    }

    const A& choose(const std::vector<SearchFigures<A>>& searches) const {
        auto hashOf = [this](const A* a) { return hash(*a); };
        auto equalTo = [this](const A* a, const A* b) { return equal(*a, *b); };
        std::unordered_map<const A*, unsigned long long, decltype(hashOf), decltype(equalTo)>
            visits(16, hashOf, equalTo);
        std::vector<const A*> order;  // each move once, as first met
        for (const SearchFigures<A>& search : searches) {
            for (const RootChild<A>& child : search.root) {
                auto [entry, added] = visits.try_emplace(&child.action, 0);
                if (added) {
                    order.push_back(&child.action);
                }
                entry->second += child.visits;
            }
        }
        if (order.empty()) {
            throw std::invalid_argument("mcts::PooledVisits::choose: no move to pool");
        }
        const A* winner = order.front();
        for (const A* move : order) {
            if (visits.at(move) > visits.at(winner)) {
                winner = move;
            }
        }
        return *winner;
    }
};

}  // namespace mcts::parallel
