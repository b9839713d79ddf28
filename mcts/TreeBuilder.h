#pragma once
// Runs many independent searches of one state in parallel and lets a parallel
// selection strategy (a vote, say) turn their answers into one move.
// workerCount tasks each run searchesPerWorker searches one after another;
// every search gets a fresh root from the node creator, fresh copies of the
// strategies and of the play-out, the iteration cap and an equal share of the worker's time
// budget (timeLimit / searchesPerWorker milliseconds, rounded down). With a
// single worker the task is deferred and runs on the calling thread when its
// result is collected; otherwise every task has a thread of its own. Workers
// share only the read-only state and this configuration. A failure inside a
// task reaches the caller when the results are collected. Tools may ask for
// the figures of every search: its answer, iterations, time and tree size.
//
// The builder keeps nothing between calls. A run in which no search ran
// (no worker, or no search per worker) has nothing to vote on and is refused.
#include <chrono>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <utility>
#include <vector>

#include "mcts/NodeCreator.h"
#include "mcts/SearchFigures.h"
#include "mcts/ShuffleGenerator.h"
#include "mcts/Tree.h"
#include "mcts/parallel/ParallelSelectionStrategy.h"

namespace mcts {

template <class ParallelSelection, RootCreator Creator,
          selection::SelectionStrategy<typename Creator::NodeType> Selection,
          backpropagation::BackpropagationStrategy<typename Creator::NodeType> Backpropagation,
          selection::SelectionStrategy<typename Creator::NodeType> FinalSelection,
          simulation::Playout<typename Creator::NodeType::StateType> Simulation =
              simulation::RandomPlayout>
requires parallel::ParallelSelectionStrategy<ParallelSelection,
                                             typename Creator::NodeType::ActionType>
struct TreeBuilder {
    using NodeType = typename Creator::NodeType;
    using StateType = typename NodeType::StateType;
    using ActionType = typename NodeType::ActionType;
    using TreeType = Tree<NodeType, Selection, Backpropagation, FinalSelection,
                          std::chrono::steady_clock, Simulation>;

    ParallelSelection parallelSelection;       // merges the answers of all searches
    Creator nodeCreator;                       // makes each search's root
    Selection selection;                       // tree policy, with its exploration constant
    Backpropagation backpropagation;           // credits each play-out
    FinalSelection finalSelection;             // picks each search's answer at its root
    Simulation simulation;                     // plays each new node out to the end
    std::int64_t timeLimit = 0;                // milliseconds for one worker's searches together
    std::uint32_t maxIterations = 0;           // iteration cap of each search
    std::uint32_t maxDepth = kUnlimitedDepth;  // how deep each search's tree may grow
    std::uint32_t workerCount = 1;             // tasks run at once
    std::uint32_t searchesPerWorker = 1;       // searches run one after another by each task

    // With figures, also reports every search in task order.
    ActionType computeActions(const StateType& state,
                              std::vector<SearchFigures<ActionType>>* figures = nullptr) const {
        std::vector<SearchFigures<ActionType>> searches = runWorkers(state, figures != nullptr);
        if (searches.empty()) {
            throw std::invalid_argument("mcts::TreeBuilder::computeActions: no search ran");
        }
        ActionType chosen = choose(searches);
        if (figures != nullptr) {
            *figures = std::move(searches);
        }
        return chosen;
    }

    ActionType choose(const std::vector<SearchFigures<ActionType>>& searches) const {
        if constexpr (parallel::PoolRoots<ParallelSelection, ActionType>) {
            return parallelSelection.choose(searches);
        } else {
            std::vector<ActionType> answers;
            answers.reserve(searches.size());
            for (const SearchFigures<ActionType>& search : searches) {
                answers.push_back(search.action);
            }
            return parallelSelection.choose(answers);
        }
    }

    // Every worker's searches, collected in task order.
    std::vector<SearchFigures<ActionType>> runWorkers(const StateType& state,
                                                      bool measureTrees) const {
        const auto policy = workerCount == 1 ? std::launch::deferred : std::launch::async;
        std::vector<std::future<std::vector<SearchFigures<ActionType>>>> tasks;
        tasks.reserve(workerCount);
        for (unsigned worker = 0; worker < workerCount; ++worker) {
            tasks.push_back(std::async(policy, [this, &state, worker, measureTrees] {
                return runWorker(state, worker, measureTrees);
            }));
        }
        std::vector<SearchFigures<ActionType>> searches;
        searches.reserve(std::size_t{workerCount} * searchesPerWorker);
        for (auto& task : tasks) {
            for (SearchFigures<ActionType>& search : task.get()) {
                searches.push_back(std::move(search));
            }
        }
        return searches;
    }

    // The configuration of every single search.
    TreeType makeTree() const {
        // Without searches there is no share to divide; the budget stays whole.
        const std::int64_t share =
            searchesPerWorker == 0 ? timeLimit : timeLimit / searchesPerWorker;
        return TreeType{.maxIterations = maxIterations,
                        .timeLimit = share,
                        .maxDepth = maxDepth,
                        .selection = selection,
                        .backpropagation = backpropagation,
                        .finalSelection = finalSelection,
                        .simulation = simulation};
    }

    static std::vector<RootChild<ActionType>> rootChildren(const NodeType& root) {
        std::vector<RootChild<ActionType>> children;
        children.reserve(root.getChildrenCount());
        for (std::size_t i = 0; i < root.getChildrenCount(); ++i) {
            const NodeType& child = root.getChild(i);
            children.push_back({child.getAction(), child.getVisitCount(), child.getReward()});
        }
        return children;
    }

    // One task's searches, in order.
    std::vector<SearchFigures<ActionType>> runWorker(const StateType& state, unsigned worker,
                                                     bool measureTrees) const {
        ShuffleGenerator::enterWorker(worker);
        std::vector<SearchFigures<ActionType>> searches;
        searches.reserve(searchesPerWorker);
        for (unsigned search = 0; search < searchesPerWorker; ++search) {
            const TreeType tree = makeTree();
            NodeType root = nodeCreator.createNode(state);
            const auto start = std::chrono::steady_clock::now();
            const std::uint64_t iterations = tree.search(root);
            const NodeType& chosen = tree.chooseChild(root);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            searches.push_back(SearchFigures<ActionType>{
                .action = chosen.getAction(),
                .worker = worker,
                .iterations = iterations,
                .microseconds =
                    std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count(),
                .nodes = measureTrees ? root.getTotalChildrenCount() : 0,
                .widestNode = measureTrees ? root.getMaxChildrenCount() : 0,
                .chosenVisits = chosen.getVisitCount(),
                .chosenWinRate = chosen.getWinRate(),
                .root = rootChildren(root)});
        }
        return searches;
    }
};

// Moves the five strategies (and a play-out other than the uniformly random
// one, if given) into a builder; the four numbers are left to the caller.
template <class ParallelSelection, class Creator, class Selection, class Backpropagation,
          class FinalSelection, class Simulation = simulation::RandomPlayout>
TreeBuilder<ParallelSelection, Creator, Selection, Backpropagation, FinalSelection, Simulation>
make_tree_builder(ParallelSelection parallelSelection, Creator nodeCreator, Selection selection,
                  Backpropagation backpropagation, FinalSelection finalSelection,
                  Simulation simulation = {}) {
    return {std::move(parallelSelection), std::move(nodeCreator),    std::move(selection),
            std::move(backpropagation),   std::move(finalSelection), std::move(simulation)};
}

}  // namespace mcts
