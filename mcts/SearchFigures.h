#pragma once
// What one search of a builder run did, for tools and benchmarks: its answer,
// how many iterations it ran against the cap, how long it took, and how big
// its tree grew, how the chosen move fared and what every root move earned
// (a pooled vote reads those). The tree's size takes a walk over every node, so it is
// measured only when the caller asks for figures.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mcts {

// One move tried at a search's root.
template <class A>
struct RootChild {
    A action;             // the move
    unsigned visits = 0;  // play-outs through it
    float reward = 0;     // their normalised rewards, summed, for the seat that moved
};

template <class A>
struct SearchFigures {
    A action;                        // the move this search chose
    unsigned worker = 0;             // the task that ran it
    std::uint64_t iterations = 0;    // iterations run, a whole number of batches
    std::int64_t microseconds = 0;   // wall time of the search and the choice
    std::size_t nodes = 0;           // nodes in the tree, the root included
    std::size_t widestNode = 0;      // the most children of any node
    unsigned chosenVisits = 0;       // play-outs through the chosen root child
    float chosenWinRate = 0;         // that child's mean normalised reward
    std::vector<RootChild<A>> root;  // every move tried at the root, in the shuffled order
};

}  // namespace mcts
