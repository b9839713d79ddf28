#pragma once
// What one search of a builder run did, for tools and benchmarks: its answer,
// how many iterations it ran against the cap, how long it took, and how big
// its tree grew. The tree's size takes a walk over every node, so it is
// measured only when the caller asks for figures.
#include <cstddef>
#include <cstdint>

namespace mcts {

template <class A>
struct SearchFigures {
    A action;                       // the move this search chose
    unsigned worker = 0;            // the task that ran it
    std::uint64_t iterations = 0;   // iterations run, a whole number of batches
    std::int64_t microseconds = 0;  // wall time of the search and the choice
    std::size_t nodes = 0;          // nodes in the tree, the root included
    std::size_t widestNode = 0;     // the most children of any node
};

}  // namespace mcts
