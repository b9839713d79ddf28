#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "DealFixture.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/Random.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/Difficulty.h"
#include "engine/tarn/ai/RandomizedNodeCreator.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;

TEST(DifficultyTest, SeatTimings) {
    struct Case {
        double speed;
        int level;
        std::int64_t waiting;
        std::int64_t thinking;
        std::uint32_t searches;
    } cases[] = {
        {0.5, 1, 500, 30, 3},  {0.5, 3, 500, 250, 6},    {0.5, 5, 500, 500, 8},
        {0.3, 3, 300, 150, 5}, {1.0, 5, 1000, 1000, 11}, {0.25, 2, 250, 31, 3},
        {0.3, 1, 300, 18, 2},  {0.5, 9, 500, 500, 8},  // an unknown level thinks fully
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " level " + std::to_string(c.level));
        SeatTiming timing = computeSeatTiming(c.speed, c.level);
        EXPECT_EQ(timing.waiting, c.waiting);
        EXPECT_EQ(timing.thinking, c.thinking);
        Parameter parameter = Parameter::forDuration(std::min(timing.waiting, timing.thinking));
        EXPECT_EQ(parameter.searchCount, c.searches);
        EXPECT_EQ(parameter.threadCount, 4u);
        EXPECT_EQ(parameter.iterationCount, 50000u);
    }
    EXPECT_EQ(getDifficultyFactor(1), 0.06125);
    // The debug speed can fall below a millisecond: raised to one, one search.
    EXPECT_EQ(computeSeatTiming(0.025, 1).thinking, 1);
    EXPECT_EQ(Parameter::forDuration(0).duration, 1);
    EXPECT_EQ(Parameter::forDuration(0).searchCount, 1u);
}

TEST(DeterminisationTest, ReDealsOnlyWhatTheMoverCannotSee) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        core::random::injectSeed(seed);
        State state = StateBuilder(PointMode::Casino).build();
        for (int i = 0; i < static_cast<int>(seed % 40); ++i) {
            if (!state.isTerminal())
                state.playRandomMove();
        }
        if (state.isTerminal())
            continue;
        const unsigned mover = state.getNextPlayerIndex();
        State copy = RandomizedNodeCreator::determinise(state);
        EXPECT_EQ(copy.getCollection(mover), state.getCollection(mover));
        CardCollection before, after;
        for (unsigned seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(copy.getCollection(seat).size(), state.getCollection(seat).size());
            if (seat == mover)
                continue;
            before |= state.getCollection(seat);
            after |= copy.getCollection(seat);
        }
        EXPECT_EQ(before, after);
        // Everything public is the same.
        EXPECT_EQ(copy.getWinningCollection(), state.getWinningCollection());
        EXPECT_EQ(copy.getNextPlayerIndex(), mover);
    }
}

TEST(DeterminisationTest, NothingToReDealWhenEveryOpponentIsOut) {
    State state = deal({"", "", "", "9h 10d"}, 3);
    EXPECT_EQ(RandomizedNodeCreator::determinise(state), state);
}

TEST(SearchTest, FindsTheMoveThatWinsAtOnce) {
    // Seat 0 holds a pair and a single; leading the pair loses the race to
    // seat 1, which is about to go out with its single 2♥ on any single.
    State state = deal({"9s 9c 3d", "2h", "4h 5h", "6d 7d"}, 0);
    Parameter parameter = Parameter::forDuration(50);
    std::vector<mcts::SearchFigures<Action>> figures;
    Action move = searchMove(state, parameter, &figures);
    EXPECT_EQ(move.getCollection(), cards("9s 9c"));
    EXPECT_EQ(figures.size(), parameter.threadCount * parameter.searchCount);
    for (const auto& search : figures)
        EXPECT_EQ(search.iterations % 30, 0u);
}

TEST(GenericAiTest, ComputesOffTheMainThreadAndStartsOnce) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int calls = 0;
    core::GenericAi<State> ai([&, released](State) {
        ++calls;
        released.wait();
        return Action{cards("5s")};
    });
    EXPECT_FALSE(ai.isComputing());
    const State state = deal({"5s", "6s", "7s", "8s"}, 0);
    ai.computeMove(state);
    ai.computeMove(state);  // still running: nothing happens
    EXPECT_TRUE(ai.isComputing());
    EXPECT_FALSE(ai.getComputedMove());
    release.set_value();
    while (ai.isComputing())
        std::this_thread::yield();
    auto move = ai.getComputedMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->getCollection(), cards("5s"));
    EXPECT_FALSE(ai.getComputedMove());
    EXPECT_EQ(calls, 1);
}

class PackTest : public ::testing::Test {
protected:
    static std::unique_ptr<core::GenericAi<State>> started(CardCollection result,
                                                           std::shared_future<void> gate = {}) {
        auto ai = std::make_unique<core::GenericAi<State>>([result, gate](State) {
            if (gate.valid())
                gate.wait();
            return Action{result};
        });
        ai->computeMove(State{});
        return ai;
    }
    void poll() { core::ControllerManager::getInstance().getScheduler()->process(16); }
    // Polls until the pack is empty; one millisecond must pass before a move is handed over.
    void drain(core::GenericAiPack<State>& pack) {
        for (int i = 0; i < 5000 && pack.size() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            poll();
        }
    }
};

TEST_F(PackTest, CancelledRecordsGoUnseenFinishedOnesAreDelivered) {
    core::GenericAiPack<State> pack;
    std::vector<CardCollection> delivered;
    pack.compute(
        started(cards("5s")), [&](const Action& a) { delivered.push_back(a.getCollection()); }, 0);
    pack.cancelAll();
    pack.compute(
        started(cards("6s")), [&](const Action& a) { delivered.push_back(a.getCollection()); }, 0);
    drain(pack);
    EXPECT_EQ(delivered, std::vector<CardCollection>{cards("6s")});
}

TEST_F(PackTest, ADelayHoldsTheMoveBack) {
    core::GenericAiPack<State> pack;
    bool delivered = false;
    pack.compute(
        started(cards("5s")), [&](const Action&) { delivered = true; }, 100000);
    for (int i = 0; i < 20; ++i)
        poll();
    EXPECT_FALSE(delivered);
    EXPECT_EQ(pack.size(), 1u);
}

TEST_F(PackTest, DestroyingThePackWaitsAndDeliversNothing) {
    std::promise<void> release;
    bool delivered = false;
    std::thread opener;
    {
        core::GenericAiPack<State> pack;
        pack.compute(
            started(cards("5s"), release.get_future().share()),
            [&](const Action&) { delivered = true; }, 0);
        opener = std::thread([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release.set_value();
        });
    }
    opener.join();
    poll();
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(
        core::ControllerManager::getInstance().getScheduler()->isScheduled("generic_ai_pack"));
}

}  // namespace
}  // namespace engine::tarn
