#pragma once
// One Monte Carlo tree search from one root. Each iteration
//   selects:     descends from the root through fully expanded nodes by the
//                tree policy;
//   expands:     adds the child of the next untried move (unless terminal or
//                at the depth limit);
//   simulates:   plays the play-out from that child to the end (uniformly
//                random moves unless the game hands in a guided play-out);
//   backs up:    credits the final state along the path to the root.
// Iterations run in batches of 30 and the wall clock is read once per batch,
// so the time budget is tested every 30 iterations and the number of
// iterations is always a whole number of batches (a cap of 50000 runs 50010).
// The move returned is the root child chosen by the final selection.
//
// A depth limit keeps the tree that shallow: a node maxDepth moves below the
// root is never expanded, and every iteration that reaches it plays out from
// it. With a limit of 1 the search is flat: it only shares its play-outs out
// among the root's moves, and everything after them is the play-out's. In a
// game of hidden cards searched on re-dealt worlds, a deep tree learns to
// play against hands it could not know; a flat one cannot.
//
// The root must have a legal move; a terminal root (or a cap of zero
// iterations) leaves no child to choose, which computeAction reports as an
// error rather than returning an arbitrary move.
#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "mcts/Node.h"
#include "mcts/backpropagation/BackpropagationStrategy.h"
#include "mcts/selection/SelectionStrategy.h"
#include "mcts/simulation/RandomPlayout.h"

namespace mcts {

// A tree's maxDepth for no limit.
inline constexpr std::uint32_t kUnlimitedDepth = 0;

template <class N, selection::SelectionStrategy<N> Selection,
          backpropagation::BackpropagationStrategy<N> Backpropagation,
          selection::SelectionStrategy<N> FinalSelection, class Clock = std::chrono::steady_clock,
          simulation::Playout<typename N::StateType> Simulation = simulation::RandomPlayout>
struct Tree {
    using StateType = typename N::StateType;
    using ActionType = typename N::ActionType;
    static constexpr std::uint64_t kBatchSize = 30;

    std::uint32_t maxIterations = 0;           // iterations wanted, rounded up to whole batches
    std::int64_t timeLimit = 0;                // wall-clock budget in milliseconds
    std::uint32_t maxDepth = kUnlimitedDepth;  // moves below the root a node may lie and grow
    Selection selection;                       // the tree policy
    Backpropagation backpropagation;           // credits each play-out
    FinalSelection finalSelection;             // picks the move at the root
    Simulation simulation;                     // plays each new node out to the end

    ActionType computeAction(N root) const {
        search(root);
        return chooseAction(root);
    }

    // The final selection's move at a searched root.
    ActionType chooseAction(N& root) const { return chooseChild(root).getAction(); }

    // The root child the final selection picks.
    const N& chooseChild(N& root) const {
        const N* chosen = finalSelection.select(root);
        if (chosen == nullptr) {
            throw std::logic_error("mcts::Tree::computeAction: the root has no child to choose");
        }
        return *chosen;
    }

    // Grows root within the budgets; returns the number of iterations run.
    std::uint64_t search(N& root) const {
        const auto start = Clock::now();
        std::uint64_t iterations = 0;
        if (maxIterations == 0) {
            return iterations;
        }
        do {
            for (std::uint64_t i = 0; i < kBatchSize; ++i) {
                fourSteps(root);
            }
            iterations += kBatchSize;
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
            if (isOverBudget(elapsed.count())) {
                break;
            }
        } while (iterations < maxIterations);
        return iterations;
    }

    void fourSteps(N& root) const {
        auto [node, depth] = descend(root);
        if (!node->isTerminal() && mayGrow(depth)) {
            node = &node->expand();
        }
        const StateType result = simulate(*node);
        backpropagation.update(*node, result);
    }

    // The first node on the tree policy's path that is terminal, still has
    // untried moves or lies at the depth limit.
    N& select(N& root) const { return *descend(root).first; }

    StateType simulate(const N& node) const { return simulation.play(node.getState()); }

private:
    bool mayGrow(std::uint32_t depth) const {
        return maxDepth == kUnlimitedDepth || depth < maxDepth;
    }

    std::pair<N*, std::uint32_t> descend(N& root) const {
        N* node = &root;
        std::uint32_t depth = 0;
        while (node->isExpanded() && !node->isTerminal() && mayGrow(depth)) {
            node = selection.select(*node);
            ++depth;
        }
        return {node, depth};
    }

    bool isOverBudget(std::int64_t elapsedMicroseconds) const {
        // A limit too large to express in microseconds never runs out.
        if (timeLimit > std::numeric_limits<std::int64_t>::max() / 1000) {
            return false;
        }
        return elapsedMicroseconds > timeLimit * 1000;
    }
};

}  // namespace mcts
