/*
 * Checks the computer players: the time and search budget of each level, the re-dealing of hidden
 * cards, the search with its shortcut for a lone move, two rule-based play policies, the guided
 * play-out, and the computing of moves in the background. Positions are either written out as
 * hands or come from seeded random deals, so they repeat from run to run. In the threaded part a
 * GenericAi computes one move away from the calling thread, and a GenericAiPack holds such
 * computations with their callbacks. Delivery from a pack is driven by the shared scheduler, so
 * nothing arrives unless a test polls it.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "DealFixture.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/Random.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/CheapPlay.h"
#include "engine/tarn/ai/Difficulty.h"
#include "engine/tarn/ai/GuidedPlayout.h"
#include "engine/tarn/ai/RandomizedNodeCreator.h"
#include "engine/tarn/ai/SheddingPlay.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;

TEST(DifficultyTest, SeatTimings) {
    // The speed is in seconds and becomes the waiting time in milliseconds. The thinking time is a
    // share of that wait set by the level and cut to whole milliseconds: level 1 at speed 0.3
    // gives 300 * 0.06125 = 18.375, hence 18.
    struct Case {
        double speed;
        int level;
        std::int64_t waiting;
        std::int64_t thinking;
    } cases[] = {
        {0.5, 1, 500, 30},    {0.5, 3, 500, 250}, {0.5, 5, 500, 500}, {0.3, 3, 300, 150},
        {1.0, 5, 1000, 1000}, {0.25, 2, 250, 31}, {0.3, 1, 300, 18},  {0.5, 6, 500, 500},
        {0.5, 9, 500, 500},  // an unknown level thinks fully
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " level " + std::to_string(c.level));
        SeatTiming timing = computeSeatTiming(c.speed, c.level);
        EXPECT_EQ(timing.waiting, c.waiting);
        EXPECT_EQ(timing.thinking, c.thinking);
    }
    EXPECT_EQ(getDifficultyFactor(1), 0.06125);
    // The debug speed can fall below a millisecond: raised to one.
    EXPECT_EQ(computeSeatTiming(0.025, 1).thinking, 1);
    EXPECT_EQ(Parameter::forLevel(1, 0).duration, 1);
}

// The thinking time only bounds a search; what a level may spend is the
// same whatever the time.
TEST(DifficultyTest, BudgetsGrowWithTheLevelWhateverTheTime) {
    // Starting from zero makes the lowest level prove that it has a budget at all.
    std::uint64_t previous = 0;
    for (int level = kLowestLevel; level <= kStrongestTimedLevel; ++level) {
        SCOPED_TRACE(level);
        const Parameter quick = Parameter::forLevel(level, 30);
        const Parameter slow = Parameter::forLevel(level, 1000);
        EXPECT_EQ(quick.searchCount, slow.searchCount);
        EXPECT_EQ(quick.iterationCount, slow.iterationCount);
        EXPECT_LE(quick.threadCount, kSearchThreads);
        EXPECT_EQ(quick.style, SearchStyle::Classic);
        // Total iterations over all threads and searches. Levels are compared by this product, so
        // one factor may stay level or fall as long as the whole grows. The first factor is
        // widened so that the product is worked out in 64 bits.
        const std::uint64_t spent =
            std::uint64_t{quick.threadCount} * quick.searchCount * quick.iterationCount;
        EXPECT_GT(spent, previous);
        previous = spent;
        const SearchBudget budget = getSearchBudget(level);
        // The budget's determinisations are shared out among the threads, and the split must come
        // out even: threads times searches per thread gives the full number again, with nothing
        // lost to rounding.
        EXPECT_EQ(quick.threadCount * quick.searchCount, budget.determinisations);
    }
    // The loop found the classic style at every timed level; the expert level is told apart by its
    // style.
    EXPECT_EQ(Parameter::forLevel(kExpertLevel, 500).style, SearchStyle::Expert);
    // An unknown level searches as the strongest timed one.
    EXPECT_EQ(Parameter::forLevel(9, 500).iterationCount,
              Parameter::forLevel(kStrongestTimedLevel, 500).iterationCount);
    // A level that is too low is treated like one that is too high: level 0 gets the strongest
    // timed budget, not the weakest.
    EXPECT_EQ(Parameter::forLevel(0, 500).searchCount,
              Parameter::forLevel(kStrongestTimedLevel, 500).searchCount);
}

TEST(DeterminisationTest, ReDealsOnlyWhatTheMoverCannotSee) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        core::random::injectSeed(seed);
        State state = StateBuilder(PointMode::Casino).build();
        // The seed also sets how far the deal is played on, from no moves at seed 40 to as many as
        // 39 at seed 39, so the re-dealing meets both full and nearly empty hands.
        for (int i = 0; i < static_cast<int>(seed % 40); ++i) {
            if (!state.isTerminal())
                state.playRandomMove();
        }
        // A finished deal has no seat to move, and so no view to keep.
        if (state.isTerminal())
            continue;
        const unsigned mover = state.getNextPlayerIndex();
        State copy = RandomizedNodeCreator::determinise(state);
        EXPECT_EQ(copy.getCollection(mover), state.getCollection(mover));
        CardCollection before, after;
        for (unsigned seat = 0; seat < 4; ++seat) {
            // The number of cards in each hand is known to the whole table, so it has to survive
            // the re-dealing.
            EXPECT_EQ(copy.getCollection(seat).size(), state.getCollection(seat).size());
            if (seat == mover)
                continue;
            // The three hidden hands are pooled before and after. Equal pools show that cards only
            // changed places among the opponents, with none lost, added or taken from the mover.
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
    Parameter parameter = Parameter::forLevel(3, 50);
    std::vector<mcts::SearchFigures<Action>> figures;
    Action move = searchMove(state, parameter, &figures);
    EXPECT_EQ(move.getCollection(), cards("9s 9c"));
    // There is one entry for each search of each thread, not one per thread.
    EXPECT_EQ(figures.size(), parameter.threadCount * parameter.searchCount);
    // Searches stop on multiples of 30 iterations, even when the time runs out: 60 or 90 passes
    // here, 45 would not.
    for (const auto& search : figures)
        EXPECT_EQ(search.iterations % 30, 0u);
}

TEST(SearchTest, ALoneMoveIsNotSearched) {
    struct Case {
        State state;
        // Empty when several moves are open and onlyMove must therefore return nothing.
        std::optional<CardCollection> only;
        const char* why;
    } cases[] = {
        {deal({"5s", "6s 9d", "7s", "8s"}, 0), cards("5s"), "one card left, on lead"},
        {deal({"9s 9c 3d", "2h", "4h 5h", "6d 7d"}, 0), std::nullopt, "a choice of plays"},
    };
    State answering = deal({"5s 6d", "3c", "7s", "8s"}, 0);
    answering.applyAction(Action{cards("6d")});  // seat 1 holds only 3♣: it can only pass
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto only = onlyMove(c.state);
        ASSERT_EQ(only.has_value(), c.only.has_value());
        if (only) {
            EXPECT_EQ(only->getCollection(), *c.only);
        }
    }
    ASSERT_TRUE(onlyMove(answering));
    EXPECT_TRUE(onlyMove(answering)->isPass());
    std::vector<mcts::SearchFigures<Action>> figures(2);  // junk, to be cleared
    // With nothing but a pass open the search is skipped, whatever the level and time allow, and
    // the figures come back empty.
    EXPECT_TRUE(searchMove(answering, Parameter::forLevel(5, 500), &figures).isPass());
    EXPECT_TRUE(figures.empty());
}

// A position for a play policy: seat 0 leads, or answers what seat 3 played.
struct PolicyCase {
    // Seat 3's hand is listed as it stands after its play; policyPosition adds the table cards
    // before playing them.
    std::array<std::string, 4> hands;
    const char* table;  // seat 3 played it and seat 0 answers; empty: seat 0 leads
    // The expected play as card text; empty when the policy should pass.
    const char* played;
    const char* why;
};

// Sets up the case and leaves seat 0 to move. When there is a play to answer, seat 3 leads,
// because the turn after it goes to seat 0.
State policyPosition(const PolicyCase& c) {
    const bool answering = !std::string(c.table).empty();
    State state = deal(c.hands, answering ? 3 : 0);
    if (answering) {
        // Seat 3 must hold what it plays. With Q♦ listed and 5♣ on the table it holds both for a
        // moment, then plays the 5♣ and is left with Q♦.
        state.setCollection(3, state.getCollection(3) | cards(c.table));
        state.applyAction(Action{cards(c.table)});
    }
    EXPECT_EQ(state.getNextPlayerIndex(), 0u);
    return state;
}

// The cheap play walks the moves the generator offers (which keeps pairs and
// runs whole) and keeps twos for a two or the last four cards.
TEST(CheapPlayTest, PlaysLowAndKeepsTwosForLater) {
    // Two cases against the A♥ show the limit for twos: with six cards in hand the policy passes,
    // with two it plays 2♥.
    const PolicyCase cases[] = {
        {{"4s 4c 9h", "Kd", "Jd", "Qd"}, "", "4s", "the lowest highest card"},
        {{"Js Qs Ks 3d", "Kh", "Jd", "Qh"}, "", "3d", "a low single before a run"},
        {{"3s 4s 5s", "Kh", "Jd", "Qd"}, "", "3s 4s 5s", "the run is the hand"},
        {{"6c 2h 9d Ks Kc 4d", "Kh", "Jd", "Qd"}, "5c", "6c", "a single before the two"},
        {{"2h 9c Ks Kc Kd 3s", "Kh", "Jd", "Qd"}, "Ah", "", "no two on an ace early on"},
        {{"2h 9c", "Kh", "Jd", "Qd"}, "Ah", "2h", "four cards or fewer: the two goes"},
        {{"8s 8c", "Kh", "Jd", "Qd"}, "6d", "", "a pair is not broken to answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cheapPlay(policyPosition(c)).getCollection(), cards(c.played));
    }
}

// The shedding play leads low and long, answers low, and keeps its twos and
// bombs until its own or an opponent's hand is nearly out.
// The shortcut for a single on the table finds the play the list finds, in
// every position random play-outs reach, with specials allowed or not.
TEST(SheddingPlayTest, TheLowestPlayIsTheListsLowest) {
    for (RuleSet set : {RuleSet::Strict, RuleSet::Standard}) {
        SCOPED_TRACE(Rules::name(set));
        // Injected again for each rule set, so both start from the same random sequence.
        core::random::injectSeed(31);
        for (unsigned deal = 0; deal < 100; ++deal) {
            State state = StateBuilder(PointMode::Casino, Rules{set}).build();
            while (!state.isTerminal()) {
                const unsigned seat = state.getNextPlayerIndex();
                // Both settings are tried on the unchanged state before it moves on, so leads and
                // answers alike are compared.
                for (bool specials : {false, true}) {
                    // The two functions are separate ways to one answer, so a change to how either
                    // picks its play has to be matched in the other. The first mismatch ends the
                    // test and prints the hand and the table.
                    ASSERT_EQ(lowestPlay(state, seat, specials),
                              lowestListedPlay(state, seat, specials))
                        << getDescription(state.getCollection(seat)) << " on "
                        << getDescription(state.getWinningCollection());
                }
                state.playRandomMove();
            }
        }
    }
}

TEST(SheddingPlayTest, LeadsLowAndLongAndKeepsSpecialsForTheEnd) {
    // The other seats hold three cards each so that nobody looks nearly out. The exception is the
    // case where seat 1 holds just 7♠ 7♣: seat 0 has the same six cards as in the case before it,
    // and that one missing card turns the pass on A♥ into 2♥.
    const PolicyCase cases[] = {
        {{"4s 4c 9h Jd Jc", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "",
         "4s 4c",
         "the pair before its own single"},
        {{"3d 6s 6c 7h Jd", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "",
         "6s 6c",
         "a low pair before a lone lower single"},
        {{"3d Js Qs Ks 9c", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "",
         "3d",
         "a lone low single before a high run"},
        {{"3s 4s 5s 9h 9d Kc", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "",
         "3s 4s 5s",
         "a low run first"},
        {{"6c 2h 9d Ks Kc 4d", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "5c",
         "6c",
         "the lowest single that beats"},
        {{"2h 9c Ks Kc Kd 3s", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "Ah",
         "",
         "no two on an ace early on"},
        {{"2h 9c Ks Kc Kd 3s", "7s 7c", "8s 8c 8d", "Qd Qh Qc"},
         "Ah",
         "2h",
         "an opponent has two cards left"},
        {{"2h 9c 9d", "7s 7c 7d", "8s 8c 8d", "Qd Qh Qc"},
         "Ah",
         "2h",
         "four cards or fewer: the two goes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(sheddingPlay(policyPosition(c)).getCollection(), cards(c.played));
    }
}

TEST(GuidedPlayoutTest, PlaysEveryDealToItsEndKeepingTheCards) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        core::random::injectSeed(seed);
        // Odd seeds play in Casino mode and even ones in Score mode, 15 deals each.
        const State start = StateBuilder(seed % 2 ? PointMode::Casino : PointMode::Score).build();
        const State end = GuidedPlayout{}.play(start);
        EXPECT_TRUE(end.isTerminal());
        float total = 0;
        for (unsigned seat = 0; seat < kPlayerCount; ++seat)
            total += end.getPoints(seat);
        if (start.getPointMode() == PointMode::Casino) {
            EXPECT_FLOAT_EQ(total, 0.0f);  // chips only change hands
        }
    }
}

TEST(GenericAiTest, ComputesOffTheMainThreadAndStartsOnce) {
    // Holds the worker inside its function until the test lets go, so the running state can be
    // looked at without relying on sleeps.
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
    // The gate is still shut here, so getting an answer at all shows that the question does not
    // wait for the worker.
    EXPECT_FALSE(ai.getComputedMove());
    release.set_value();
    while (ai.isComputing())
        std::this_thread::yield();
    auto move = ai.getComputedMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->getCollection(), cards("5s"));
    // A move is handed out once; collecting it leaves nothing for a second call.
    EXPECT_FALSE(ai.getComputedMove());
    // The second computeMove was dropped, not queued behind the first.
    EXPECT_EQ(calls, 1);
}

// Helpers for testing packs. Polling goes through the scheduler of the shared controller manager,
// so a timer left behind by one test would still be there in the next.
class PackTest : public ::testing::Test {
protected:
    // Returns a computation that is already running and will answer with the given cards, once the
    // gate opens if there is one. Both values are captured by copy, because the worker can outlive
    // this call.
    static std::unique_ptr<core::GenericAi<State>> started(CardCollection result,
                                                           std::shared_future<void> gate = {}) {
        auto ai = std::make_unique<core::GenericAi<State>>([result, gate](State) {
            // The default gate has no shared state, and waiting on such a future is undefined, so
            // it is skipped.
            if (gate.valid())
                gate.wait();
            return Action{result};
        });
        // The function ignores its state, so a default one will do.
        ai->computeMove(State{});
        return ai;
    }
    void poll() { core::ControllerManager::getInstance().getScheduler()->process(16); }
    // Polls until the pack is empty; one millisecond must pass before a move is handed over.
    void drain(core::GenericAiPack<State>& pack) {
        // The bound on the rounds lets a pack that does not empty fail the test's own checks
        // instead of hanging the run.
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
    // Cancels the first record but not the second, which is added afterwards; the pack stays
    // usable.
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
    // The delay is far longer than these polls take, so even a finished move has to stay in the
    // pack.
    for (int i = 0; i < 20; ++i)
        poll();
    EXPECT_FALSE(delivered);
    // A move that is held back still counts, which is what lets drain() use the size as its end
    // condition.
    EXPECT_EQ(pack.size(), 1u);
}

TEST_F(PackTest, DestroyingThePackWaitsAndDeliversNothing) {
    std::promise<void> release;
    bool delivered = false;
    // Declared outside the block so that it can be joined after the pack's destructor has
    // returned.
    std::thread opener;
    {
        core::GenericAiPack<State> pack;
        pack.compute(
            started(cards("5s"), release.get_future().share()),
            [&](const Action&) { delivered = true; }, 0);
        // The worker is stuck at the gate when the pack goes out of scope and the destructor waits
        // for it. The gate must therefore be opened from another thread, or the destructor would
        // block this one for good.
        opener = std::thread([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release.set_value();
        });
    }
    opener.join();
    // One more frame after the destruction shows that no callback is left to run.
    poll();
    EXPECT_FALSE(delivered);
    // The pack's timer must be gone with it, since a timer that stayed would fire for a pack that
    // no longer exists.
    EXPECT_FALSE(
        core::ControllerManager::getInstance().getScheduler()->isScheduled("generic_ai_pack"));
}

}  // namespace
}  // namespace engine::tarn
