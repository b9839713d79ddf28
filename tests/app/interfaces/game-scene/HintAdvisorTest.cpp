// The table's hint is the level-5 search's move: under a search seed it is
// the very move that search makes, it is legal, and asking again on the same
// turn answers at once with the same cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/interfaces/game-scene/HintAdvisor.h"
#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/ai/Ai.h"
#include "mcts/ShuffleGenerator.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

// With no clock to stop it, a search under a fixed seed gives the same move on a slow machine as
// on a fast one.
constexpr std::int64_t NoLimit = Parameter::kNoTimeLimit;

// The seed fixes both the deal and the random moves. The second loop plays on through turns with a
// single possible move, so the search is given a real choice; the deal may end on the way, which
// callers have to check.
State positionAfter(std::uint64_t dealSeed, int moves) {
    engine::core::random::injectSeed(dealSeed);
    State state = StateBuilder(PointMode::Casino).build();
    for (int i = 0; i < moves && !state.isTerminal(); ++i)
        state.playRandomMove();
    while (!state.isTerminal() && onlyMove(state))
        state.playRandomMove();
    return state;
}

// Polls every 5 ms without a limit, so the state must have been asked about before; otherwise this
// does not return.
Action waitForAnswer(HintAdvisor& advisor, const State& state) {
    for (;;) {
        if (auto answer = advisor.answer(state))
            return *answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class HintAdvisorTest : public ::testing::Test {
protected:
    // The shuffle seed is static and would carry over into later tests.
    void TearDown() override { mcts::ShuffleGenerator::useRandomDevice(); }
};

TEST_F(HintAdvisorTest, TheHintIsTheLevelFiveSearchsLegalMove) {
    struct Case {
        std::uint64_t deal;
        int moves;
        const char* what;
    };
    const Case cases[] = {
        {7, 0, "the lead of a new deal"},
        {11, 5, "a play to beat"},
        {23, 14, "later in the deal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const State state = positionAfter(c.deal, c.moves);
        ASSERT_FALSE(state.isTerminal());
        mcts::ShuffleGenerator::seed(100 + c.deal);
        HintAdvisor advisor;
        advisor.ask(state, NoLimit);
        EXPECT_TRUE(advisor.isAsked(state));
        const Action hint = waitForAnswer(advisor, state);

        const auto legal = state.getLegalMoves(state.getNextPlayerIndex());
        EXPECT_NE(std::find(legal.begin(), legal.end(), hint), legal.end());
        // The advisor's search has already drawn from the sequence, so the seed is set again for
        // the direct search to start from the same shuffles.
        mcts::ShuffleGenerator::seed(100 + c.deal);
        EXPECT_EQ(searchMove(state, HintAdvisor::parameter(NoLimit)), hint);
        EXPECT_EQ(searchMove(state, Parameter::forLevel(5, NoLimit)), hint);

        // Asked again on the same turn: the same cards, with no new search.
        advisor.ask(state, NoLimit);
        // A single call without polling: the answer has to be there already.
        const auto again = advisor.answer(state);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, hint);
    }
}

TEST_F(HintAdvisorTest, AnAnswerBelongsOnlyToItsTurn) {
    const State first = positionAfter(7, 0);
    const State later = positionAfter(7, 9);
    ASSERT_NE(HintAdvisor::describeTurn(first), HintAdvisor::describeTurn(later));
    HintAdvisor advisor;
    advisor.ask(first, NoLimit);
    // Waiting first makes sure a finished answer exists, so the refusals below come from the
    // differing turn, not from a search still running.
    waitForAnswer(advisor, first);
    EXPECT_FALSE(advisor.answer(later).has_value());
    EXPECT_FALSE(advisor.isAsked(later));
}

}  // namespace
}  // namespace lanterra
