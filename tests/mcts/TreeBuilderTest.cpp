#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "mcts/NodeCreator.h"
#include "mcts/TreeBuilder.h"
#include "mcts/parallel/MajorSelection.h"
#include "mcts/parallel/PooledVisits.h"
#include "toys/Searches.h"

namespace mcts::toys {
namespace {

// Notes the thread of every root it makes.
struct RecordingCreator : NodeCreator<TakeNode> {
    // Kept outside the creator because a std::mutex can be neither copied nor moved, while the
    // creator itself is moved into the builder.
    struct Log {
        std::mutex mutex;
        std::vector<std::thread::id> threads;
    };
    explicit RecordingCreator(Log& into) : log(&into) {}

    TakeNode createNode(const TakeAway& state) const {
        // Roots are made on several worker threads at once, and push_back on a shared vector needs
        // the lock.
        std::lock_guard lock(log->mutex);
        log->threads.push_back(std::this_thread::get_id());
        return TakeNode(state);
    }

    // Not owned: the log has to outlive the builder. The pointer also lets the const createNode()
    // write to it.
    Log* log;
};

// Fails as soon as a search asks for its root, before any iteration has run.
struct FailingCreator : NodeCreator<TakeNode> {
    TakeNode createNode(const TakeAway&) const { throw std::runtime_error("no memory left"); }
};

// Keeps the answers it is given and passes the first one on.
struct KeepAnswers {
    // Not owned, and overwritten by each call to choose(), so it holds the answers of the latest
    // run.
    std::vector<Take>* answers;

    // Returns a reference into the given list, so the list must not be empty and the result must
    // be copied before the list goes away.
    const Take& choose(const std::vector<Take>& list) const {
        *answers = list;
        return list.front();
    }
};

// The default of 90 iterations is exactly three batches of thirty, so searches run neither more
// nor fewer than asked. With no time limit the count alone ends them; a test that wants a time
// limit sets it afterwards.
template <class Parallel, class Creator>
auto builderOf(Parallel parallel, Creator creator, std::uint32_t workers, std::uint32_t searches,
               std::uint32_t iterations = 90) {
    auto builder = make_tree_builder(std::move(parallel), std::move(creator),
                                     selection::UpperConfidenceBound<TakeNode>{},
                                     backpropagation::MaximizeRewardDifference<TakeNode>{},
                                     selection::SelectMaxChild<TakeNode>{});
    builder.timeLimit = kNoTimeLimit;
    builder.maxIterations = iterations;
    builder.workerCount = workers;
    builder.searchesPerWorker = searches;
    return builder;
}

TEST(TreeBuilderTest, MakeTreeBuilderLeavesTheNumbersToTheCaller) {
    const auto builder =
        make_tree_builder(parallel::MajorSelection<Take>::byHash(), NodeCreator<TakeNode>{},
                          selection::UpperConfidenceBound<TakeNode>{.c = 0.5f},
                          backpropagation::MaximizeRewardDifference<TakeNode>{},
                          selection::SelectMaxChild<TakeNode>{});
    EXPECT_EQ(builder.selection.c, 0.5f);
    EXPECT_EQ(builder.makeTree().selection.c, 0.5f);
    // A time limit and an iteration cap of 0 are left for the caller to fill in; with a cap of 0 a
    // search creates no child and has no move to return.
    EXPECT_EQ(builder.timeLimit, 0);
    EXPECT_EQ(builder.maxIterations, 0u);
    EXPECT_EQ(builder.workerCount, 1u);
    EXPECT_EQ(builder.searchesPerWorker, 1u);
}

TEST(TreeBuilderTest, EachSearchGetsAnEqualShareOfTheWorkersTime) {
    struct Case {
        std::int64_t timeLimit;
        std::uint32_t searches;
        std::int64_t share;
    };
    // The share is a whole-number division, so 250 ms over 6 searches gives 41 and the remainder
    // is dropped. Zero searches must not divide by zero and leave the limit as it is. The four
    // workers do not shrink the share, since they run side by side, and the iteration cap is
    // passed on undivided.
    const Case cases[] = {{30, 3, 10},    {250, 6, 41}, {500, 8, 62},
                          {1000, 11, 90}, {5, 1, 5},    {5, 0, 5}};
    std::vector<Take> answers;
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.timeLimit << " ms over " << row.searches);
        auto builder =
            builderOf(KeepAnswers{&answers}, NodeCreator<TakeNode>{}, 4, row.searches, 50000);
        builder.timeLimit = row.timeLimit;
        const auto tree = builder.makeTree();
        EXPECT_EQ(tree.timeLimit, row.share);
        EXPECT_EQ(tree.maxIterations, 50000u);
    }
}

TEST(TreeBuilderTest, ASingleWorkerRunsOnTheCallingThread) {
    RecordingCreator::Log log;
    std::vector<Take> answers;
    const auto builder = builderOf(KeepAnswers{&answers}, RecordingCreator(log), 1, 3);
    builder.computeActions(TakeAway(10, 2));
    EXPECT_EQ(answers.size(), 3u);
    // One root is made per search, so three entries with the caller's id show that a single worker
    // starts no thread.
    EXPECT_EQ(log.threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(TreeBuilderTest, SeveralWorkersRunOnThreadsOfTheirOwn) {
    RecordingCreator::Log log;
    std::vector<Take> answers;
    const auto builder = builderOf(KeepAnswers{&answers}, RecordingCreator(log), 3, 2);
    builder.computeActions(TakeAway(10, 2));
    EXPECT_EQ(answers.size(), 6u);
    // An ASSERT rather than an EXPECT, because the loop below would pass trivially on an empty
    // log.
    ASSERT_EQ(log.threads.size(), 6u);
    for (const std::thread::id& thread : log.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST(TreeBuilderTest, AFailingWorkerReachesTheCaller) {
    std::vector<Take> answers;
    // Covers both paths. An exception that leaves a std::thread's function ends the program, so
    // with three workers it has to be carried over to the calling thread and keep its type there.
    for (std::uint32_t workers : {1u, 3u}) {
        SCOPED_TRACE(workers);
        const auto builder = builderOf(KeepAnswers{&answers}, FailingCreator{}, workers, 2);
        EXPECT_THROW(builder.computeActions(TakeAway(10, 2)), std::runtime_error);
    }
}

// If either number is 0 the product is 0, and there would be no answer to choose from.
TEST(TreeBuilderTest, ARunWithoutSearchesIsRefused) {
    struct Case {
        const char* reason;
        std::uint32_t workers;
        std::uint32_t searches;
    };
    const Case cases[] = {{"no worker", 0, 3}, {"no search per worker", 3, 0}, {"neither", 0, 0}};
    std::vector<Take> answers;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        const auto builder = builderOf(parallel::MajorSelection<Take>::byHash(),
                                       NodeCreator<TakeNode>{}, row.workers, row.searches);
        EXPECT_THROW(builder.computeActions(TakeAway(10, 2)), std::invalid_argument);
    }
}

TEST(TreeBuilderTest, FiguresReportEverySearchInTaskOrder) {
    const auto builder =
        builderOf(parallel::MajorSelection<Take>::byHash(), NodeCreator<TakeNode>{}, 3, 2, 100);
    // Starts with one entry to show that the run replaces the contents: six entries are expected
    // afterwards, not seven.
    std::vector<SearchFigures<Take>> figures(1);  // junk, to be replaced
    const Take chosen = builder.computeActions(TakeAway(10, 2), &figures);
    ASSERT_EQ(figures.size(), 6u);
    std::vector<Take> votes;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(i);
        const SearchFigures<Take>& search = figures[i];
        // Each worker has two searches in a row, so indexes 0 to 5 belong to workers 0, 0, 1, 1,
        // 2, 2.
        EXPECT_EQ(search.worker, i / 2);
        // The cap of 100 is rounded up to full batches of thirty: four batches, 120 iterations.
        EXPECT_EQ(search.iterations, 120u);
        EXPECT_GE(search.microseconds, 0);
        EXPECT_GT(search.nodes, 1u);
        EXPECT_LE(search.nodes, 121u);  // at most one new node an iteration
        EXPECT_EQ(search.widestNode, 3u);
        // Every iteration passed through one root move; the chosen one is among them.
        unsigned rootVisits = 0;
        bool chosenListed = false;
        for (const RootChild<Take>& child : search.root) {
            rootVisits += child.visits;
            // Action and visits have to match on the same root child, so that the reported choice
            // is tied to its own row.
            chosenListed |= child.action == search.action && child.visits == search.chosenVisits;
        }
        EXPECT_EQ(rootVisits, 120u);
        EXPECT_TRUE(chosenListed);
        votes.push_back(search.action);
    }
    // Voting again over the reported actions must give the same move, which ties the figures to
    // the answer returned.
    EXPECT_EQ(chosen, parallel::MajorSelection<Take>::byHash().choose(votes));
}

// A play-out handed to the builder plays every iteration of every search.
struct CountingPlayout {
    // Shared by pointer, so copies of this play-out add to one counter; atomic because both
    // workers' threads increment it.
    std::atomic<unsigned>* plays;
    TakeAway play(const TakeAway& state) const {
        ++*plays;
        return simulation::RandomPlayout{}.play(state);
    }
};

TEST(TreeBuilderTest, AGivenPlayoutPlaysEveryIteration) {
    std::atomic<unsigned> plays{0};
    auto builder =
        make_tree_builder(parallel::PooledVisits<Take>::byHash(), NodeCreator<TakeNode>{},
                          selection::UpperConfidenceBound<TakeNode>{},
                          backpropagation::MaximizeRewardDifference<TakeNode>{},
                          selection::SelectMaxChild<TakeNode>{}, CountingPlayout{&plays});
    builder.timeLimit = kNoTimeLimit;
    // A multiple of thirty, so no rounding disturbs the exact count of 2 * 3 * 90 = 540 play-outs.
    builder.maxIterations = 90;
    builder.workerCount = 2;
    builder.searchesPerWorker = 3;
    // Three stones, at most three a take: taking all wins at once, any other
    // take lets the opponent win; pooled over six searches that is clear.
    EXPECT_EQ(builder.computeActions(TakeAway(3, 2)).stones, 3u);
    EXPECT_EQ(plays.load(), 2u * 3u * 90u);
}

class TreeBuilderSeedTest : public SeededTest {};

// Three workers finish in no fixed order, so equal lists need two things: sequences that depend on
// the seed and the worker index, and answers stored by task rather than by time of completion.
TEST_F(TreeBuilderSeedTest, ASeededRunBoundedByIterationsRepeats) {
    std::vector<Take> first;
    std::vector<Take> second;
    const auto run = [](std::vector<Take>& answers) {
        // Sets the seed anew for each run, so the second does not depend on what the first has
        // drawn.
        ShuffleGenerator::seed(2024);
        builderOf(KeepAnswers{&answers}, NodeCreator<TakeNode>{}, 3, 4, 60)
            .computeActions(TakeAway(21, 3));
    };
    run(first);
    run(second);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace mcts::toys
