/*
 * Drives TarnController through the shared ControllerManager and watches it by its current state
 * and by the event ids left in the dispatcher's queue. Time moves only when a test calls the
 * scheduler's process, while searches started by think run on real threads, so tests that wait for
 * a move mix short sleeps with frames. A controller starts paused: moves and loads work at once,
 * but turn events need resume or step. The last test checks how CardPlayerProtocol answers
 * requests for a position.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "DealFixture.h"
#include "engine/core/ControllerManager.h"
#include "engine/tarn/CardPlayerProtocol.h"
#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/TarnController.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;

// The manager, dispatcher and scheduler are shared by all tests of the program, so whatever one
// test leaves in them would be seen by the next.
class ControllerTest : public ::testing::Test {
protected:
    // The manager owns the controller. The returned reference is good only until the next install
    // or resetController.
    TarnController& install(PointMode mode) {
        manager().setController(std::make_unique<TarnController>(mode));
        return static_cast<TarnController&>(*manager().getController());
    }
    // The controller goes first, so that events it may queue on its way out are cleared as well.
    // The last call runs a frame in which no time passes.
    void TearDown() override {
        manager().resetController();
        manager().getEventDispatcher()->clearEvents();
        manager().getScheduler()->process(0);
    }
    static core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }
    static core::EventDispatcher& queue() { return *manager().getEventDispatcher(); }
    // Takes the queued event ids off the queue.
    static std::vector<int> queuedIds() {
        std::vector<int> result;
        // Answering true takes the event off the queue, so a second call reports only what was
        // queued since the first.
        queue().clearEvents([&](const auto& event) {
            result.push_back(event->getId());
            return true;
        });
        return result;
    }
    // Runs frames of 16 ms (with a real millisecond between them, as the
    // searches run on real threads) until the condition holds.
    template <class Condition>
    static bool runUntil(Condition condition) {
        // Gives up after 5000 frames, which is 80 seconds of scheduler time and at least five real
        // ones. The condition is tested before each frame, so one that already holds lets no time
        // pass, and ExtraDelayAfterTheSearch counts on that.
        for (int i = 0; i < 5000; ++i) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            manager().getScheduler()->process(16);
        }
        return condition();
    }
};

TEST_F(ControllerTest, ControllerSlotOwnsAndReplaces) {
    install(PointMode::Casino);
    EXPECT_TRUE(manager().getScheduler()->isScheduled("generic_ai_pack"));
    install(PointMode::Score);
    // The replaced controller and its successor use the same schedule name, so one reset must
    // leave nothing scheduled under it.
    manager().resetController();
    EXPECT_FALSE(manager().getController());
    EXPECT_FALSE(manager().getScheduler()->isScheduled("generic_ai_pack"));
}

// The table leaves and opens again in one run: the new table's controller
// is built while the old one is still installed, and replaces it.
TEST_F(ControllerTest, AControllerBuiltBeforeTheOldOneEndsStillThinks) {
    // During each later visit two controllers exist for a moment under one schedule name. If the
    // old one took the shared entry with it when it went, the new one would never receive the
    // result of its search.
    struct Row {
        const char* sequence;
        int tables;
    };
    const Row rows[] = {{"table, home, table", 2}, {"table, stake dialog, table, table", 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sequence);
        for (int visit = 0; visit < row.tables; ++visit) {
            SCOPED_TRACE(visit);
            // Built first, then installed: the old controller goes only now.
            auto next = std::make_unique<TarnController>(PointMode::Casino);
            manager().setController(std::move(next));
            auto& controller = static_cast<TarnController&>(*manager().getController());
            controller.loadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 2));
            controller.resume();
            queue().clearEvents();
            controller.think(2, 50, 5, 1);
            // Seat 2 leads, so seeing it as the last player proves that the computed move came
            // back and was applied.
            ASSERT_TRUE(
                runUntil([&] { return controller.getCurrentState()->getLastPlayerIndex() == 2; }));
        }
        manager().resetController();
        EXPECT_FALSE(manager().getScheduler()->isScheduled("generic_ai_pack"));
    }
}

TEST_F(ControllerTest, TheTableLoadsAndReadsThroughTheProtocol) {
    install(PointMode::Score);
    core::ControllerProtocol& protocol = *manager().getController();
    // Before a deal is loaded there is no state at all, and callers get a null pointer.
    EXPECT_EQ(protocol.getCurrentState(), nullptr);
    const State dealt = deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 1);
    protocol.loadGame(dealt, {1, 2, 3, 4});
    auto& controller = static_cast<TarnController&>(protocol);
    EXPECT_EQ(controller.getTotalPoints(), (TarnController::Totals{1, 2, 3, 4}));
    ASSERT_NE(protocol.getCurrentState(), nullptr);
    EXPECT_EQ(
        static_cast<const State*>(std::as_const(protocol).getCurrentState())->getNextPlayerIndex(),
        1u);
    // Loading without totals sets them back to zero instead of keeping 1, 2, 3, 4.
    protocol.loadGame(dealt);
    EXPECT_EQ(controller.getTotalPoints(), (TarnController::Totals{}));
    // Two loads came before this, yet a single snapshot is queued: the second load leaves no trace
    // of the first.
    EXPECT_EQ(queuedIds(), (std::vector<int>{kStateSnapshotEvent}));
}

// A deal stored as dealt, holding a dragon at seat 1: opened under instant
// wins it ends at once, the table hearing it end after the snapshot.
TEST_F(ControllerTest, AStoredDealtInstantWinEndsAsItIsLoaded) {
    struct Case {
        bool instantWins;
        std::vector<int> events;
    };
    // With instant wins on, the order counts: the snapshot, four point changes, four finishes, one
    // more point change, and the end of the game last. With them off the load gives the snapshot
    // alone.
    const Case cases[] = {
        {false, {kStateSnapshotEvent}},
        {true,
         {kStateSnapshotEvent, kPointsChangedEvent, kPointsChangedEvent, kPointsChangedEvent,
          kPointsChangedEvent, kFinishedEvent, kFinishedEvent, kFinishedEvent, kFinishedEvent,
          kPointsChangedEvent, kGameOverEvent}},
    };
    // Seat 1 has one card of each rank from 3 to ace, in mixed suits, and a second three. It holds
    // no two.
    const std::array<CardCollection, kPlayerCount> hands = {
        cards("3d 4d 5c 6c 7d 8d 9c 10c Jd Qd Kc Ac 2c"),
        cards("3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 3c"),
        cards("3h 4h 5h 6d 7h 8h 9h 10d Jh Qh Kh Ad 2d"),
        cards("4s 5s 6s 7c 8s 9s 10s Jc Qs Ks As 2s 2h"),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instantWins);
        TarnController& controller = install(PointMode::Casino);
        State dealt = StateBuilder(PointMode::Casino).setCardCollections(hands).build();
        Rules rules;
        rules.instantWins = c.instantWins;
        // The rules go onto the finished state, so it is the load that meets the switch.
        dealt.setRules(rules);
        controller.loadGame(dealt);
        EXPECT_EQ(queuedIds(), c.events);
        const State* loaded = controller.getCurrentState();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->isOver(), c.instantWins);
        EXPECT_EQ(loaded->getInstantWinner(), c.instantWins ? 1u : kNoPlayer);
    }
}

TEST_F(ControllerTest, PausedUntilResumed) {
    TarnController& controller = install(PointMode::Casino);
    EXPECT_TRUE(controller.isPaused());
    controller.newGame();
    // The new game is announced while paused, but the turn to lead is held back until resume
    // queues it.
    EXPECT_EQ(queuedIds(), (std::vector<int>{kNewGameEvent}));
    controller.resume();
    EXPECT_EQ(queuedIds(), (std::vector<int>{kTurnToLeadEvent}));
}

TEST_F(ControllerTest, UndoIsOfferedOnlyOntoAState) {
    TarnController& controller = install(PointMode::Casino);
    EXPECT_FALSE(controller.canUndo());
    controller.loadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0));
    // A loaded deal is the start of its history: there is no step before it to return to.
    EXPECT_FALSE(controller.canUndo());
    EXPECT_FALSE(controller.canRedo());
    controller.play(cards("5s"));
    EXPECT_TRUE(controller.canUndo());
    // Asked twice on purpose: the question must not use up the step it reports.
    EXPECT_TRUE(controller.canUndo());
    EXPECT_EQ(controller.getCurrentState()->getLastPlayerIndex(), 0u);
    controller.undo();
    EXPECT_TRUE(controller.canRedo());
    EXPECT_TRUE(controller.getCurrentState()->isNew());
    controller.redo();
    EXPECT_EQ(controller.getCurrentState()->getLastPlayerIndex(), 0u);
}

// The controller stays paused throughout, so the step is the only source of a turn event. It stays
// open until a computed move is applied, and canStep is false in the meantime.
TEST_F(ControllerTest, StepQueuesOneTurnAndTheComputedMoveEndsIt) {
    TarnController& controller = install(PointMode::Casino);
    controller.loadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 2));
    queue().clearEvents();
    EXPECT_TRUE(controller.canStep());
    controller.step();
    EXPECT_FALSE(controller.canStep());
    EXPECT_EQ(queuedIds(), (std::vector<int>{kTurnToLeadEvent}));
    controller.think(2, 500, 5, 3);
    ASSERT_TRUE(runUntil([&] { return controller.getCurrentState()->getLastPlayerIndex() == 2; }));
    EXPECT_FALSE(controller.isWaitingScheduled());
    const auto after = queuedIds();
    // The move ends the step without calling on the next seat. A turn to beat here would mean that
    // the paused game had run on by itself.
    EXPECT_TRUE(std::find(after.begin(), after.end(), kTurnToBeatEvent) == after.end());
    EXPECT_TRUE(controller.canStep());
}

// A move by the user is not the computed move the step waits for. It queues only its own event and
// canStep stays false, while undo closes the step.
TEST_F(ControllerTest, AUserMoveDuringAStepLeavesTheStepOpen) {
    TarnController& controller = install(PointMode::Casino);
    controller.loadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0));
    controller.step();
    queue().clearEvents();
    controller.play(cards("5s"));
    EXPECT_EQ(queuedIds(), (std::vector<int>{kPlayEvent}));
    EXPECT_TRUE(controller.isStepping());
    EXPECT_FALSE(controller.canStep());
    controller.undo();
    EXPECT_FALSE(controller.isStepping());
}

TEST_F(ControllerTest, UndoDiscardsARunningComputation) {
    TarnController& controller = install(PointMode::Casino);
    controller.loadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0));
    controller.play(cards("5s"));
    controller.think(1, 30, 30, 3);
    controller.undo();
    // A hundred frames make 1600 ms of scheduler time, far beyond the two delays of 30 given to
    // think. A result that outlived the undo would have been played by now and the state would no
    // longer be new.
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        manager().getScheduler()->process(16);
    }
    EXPECT_TRUE(controller.getCurrentState()->isNew());
    EXPECT_FALSE(controller.isWaitingScheduled());
}

// A seat that can only pass does not search: its pass waits on the timer at
// once and is applied on the next frame.
TEST_F(ControllerTest, ASeatThatCanOnlyPassAnswersWithoutSearching) {
    TarnController& controller = install(PointMode::Casino);
    // The 3♣ of seat 1 is lower than 6♦ and of another suit, so passing is its only answer.
    controller.loadGame(deal({"5s 6d", "3c", "7s", "8s"}, 0));
    controller.play(cards("6d"));
    ASSERT_EQ(controller.getCurrentState()->getNextPlayerIndex(), 1u);
    // Both delays are 500, yet the single frame of 16 ms below is enough, so neither is waited for
    // when there is nothing to choose.
    controller.think(1, 500, 500, 5);
    EXPECT_TRUE(controller.isWaitingScheduled());
    manager().getScheduler()->process(16);
    EXPECT_EQ(controller.getCurrentState()->getLastPlayerIndex(), 1u);
    EXPECT_TRUE(controller.getCurrentState()->isPassed(1));
}

// The second value is the wait that still follows the result. With 45 ms, frames end at 16, 32 and
// 48 ms, so two pass before the move and the third plays it. With 5 ms the first frame is already
// enough.
TEST_F(ControllerTest, ExtraDelayAfterTheSearch) {
    struct Case {
        std::int64_t first;
        std::int64_t second;
        int framesBeforeTheMove;  // 16 ms frames after the result is handed over
    } cases[] = {{100, 5, 0}, {5, 45, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        TarnController& controller = install(PointMode::Casino);
        controller.loadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0));
        controller.think(0, c.first, c.second, 3);
        // Returns right after the frame that handed over the result, so the count below starts at
        // zero elapsed time.
        ASSERT_TRUE(runUntil([&] { return controller.isWaitingScheduled(); }));
        int frames = 0;
        // The limit of ten frames turns a move that never comes into a failed count instead of an
        // endless loop.
        while (controller.getCurrentState()->isNew() && frames < 10) {
            manager().getScheduler()->process(16);
            if (controller.getCurrentState()->isNew())
                ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeTheMove);
        manager().resetController();
    }
}

// Plays two deals to their end in each mode. Under Score the totals are the sum of both deals'
// points, and under Casino they stay at zero.
TEST_F(ControllerTest, ScoreTotalsAddUpOverDeals) {
    for (PointMode mode : {PointMode::Score, PointMode::Casino}) {
        TarnController& controller = install(mode);
        controller.loadGame(deal({"3s", "4s", "5s", "9h"}, 0, mode));
        auto finishDeal = [&] {
            while (!controller.getCurrentState()->isOver()) {
                // The random move is made on a copy, and the cards that left the hand are found by
                // comparing it before and after. A pass changes nothing and gives an empty set,
                // which is a pass for applyAction too.
                State probe = *controller.getCurrentState();
                const unsigned seat = probe.getNextPlayerIndex();
                const CardCollection hand = probe.getCollection(seat);
                probe.playRandomMove();
                controller.applyAction(Action{hand ^ probe.getCollection(seat)});
            }
            queue().dispatchEvents();
        };
        finishDeal();
        // Copied now, because continueGame puts a new deal in place of the state these points are
        // read from.
        const std::array<float, 4> first{
            controller.getCurrentState()->getPoints(0), controller.getCurrentState()->getPoints(1),
            controller.getCurrentState()->getPoints(2), controller.getCurrentState()->getPoints(3)};
        controller.continueGame();
        finishDeal();
        for (unsigned seat = 0; seat < 4; ++seat) {
            const float expected = mode == PointMode::Score
                                       ? first[seat] + controller.getCurrentState()->getPoints(seat)
                                       : 0.f;
            EXPECT_EQ(controller.getTotalPoints()[seat], expected);
        }
        manager().resetController();
    }
}

// The steps of the deal in play reach back to its dealing, over undone
// moves and past the deal before it, and not past a restored deal's start.
TEST_F(ControllerTest, DealStepsRunFromTheDealtHandsToNow) {
    TarnController& controller = install(PointMode::Casino);
    auto playRandomly = [&](int moves) {
        for (int i = 0; i < moves && !controller.getCurrentState()->isOver(); ++i) {
            State probe = *controller.getCurrentState();
            const unsigned seat = probe.getNextPlayerIndex();
            const CardCollection hand = probe.getCollection(seat);
            probe.playRandomMove();
            controller.applyAction(Action{hand ^ probe.getCollection(seat)});
        }
    };
    controller.newGame();
    // A copy, since the controller's current state changes with each move.
    const State dealt = *controller.getCurrentState();
    playRandomly(5);
    controller.undo();
    controller.undo();
    playRandomly(1);
    auto steps = controller.getDealSteps();
    // Five moves less two undone plus one new make four, and the dealt hands are the fifth step.
    // The undone moves are not counted.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(*steps.front(), dealt);
    // Compares pointers: the last step is the current state itself, not an equal copy.
    EXPECT_EQ(steps.back(), controller.getCurrentState());
    playRandomly(1000);
    controller.continueGame();
    playRandomly(3);
    steps = controller.getDealSteps();
    // Three moves and the dealing of the second deal. The first deal's steps are left out although
    // it came just before in the same controller.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps.front()->isNew());
    // The state loaded here is already three moves into its deal. Its dealing is not known to the
    // controller any more, so there are no steps to give.
    controller.loadGame(*controller.getCurrentState());
    EXPECT_TRUE(controller.getDealSteps().empty());
}

TEST_F(ControllerTest, RefreshRedrawsAtOnceAndAssignmentTellsNobody) {
    TarnController& controller = install(PointMode::Casino);
    controller.demoGame({cards("3s 9c"), cards("6s Jd"), cards("7d Kh"), cards("8c 9h")});
    EXPECT_EQ(controller.getCurrentState()->getCollection(2), cards("7d Kh"));
    // Listening starts after demoGame, and events are not dispatched in this test, so the only
    // snapshot that can arrive is the one refresh delivers itself.
    core::StateListenerList listeners;
    std::vector<State> snapshots;
    listeners.addListener<StateSnapshotListener>(
        [&](const State& state) { snapshots.push_back(state); }, 0);
    controller.refresh();
    EXPECT_FALSE(queue().hasEvents()) << "queued events are dropped";
    ASSERT_EQ(snapshots.size(), 1u) << "the snapshot is delivered, not queued";
    EXPECT_EQ(snapshots[0], *controller.getCurrentState());
    // Replaces the hands without an event, so a table that shows them has to be told by other
    // means, such as refresh.
    controller.assignCollections({cards("3s"), cards("6s"), cards("7d"), cards("8c")});
    EXPECT_FALSE(queue().hasEvents());
    EXPECT_EQ(controller.getCurrentState()->getCollection(3), cards("8c"));
    EXPECT_TRUE(controller.canUndo()) << "the assignment is a step of the history";
}

TEST_F(ControllerTest, VerifyingTheUsersPlay) {
    TarnController& controller = install(PointMode::Casino);
    State opening = deal({"3s 4c 4h 5s 5c 6d 6h 9h Kd", "3c 7s", "8d 9c", "10c Jd"}, 0);
    // The deal helper clears the required opening, so the 3♠ rule has to be set again for this
    // test.
    opening.setRequiredCollection(cards("3s"));
    controller.loadGame(opening);
    struct Case {
        const char* cards;
        bool accepted;
        const char* why;
    } atOpening[] = {
        {"", false, "nothing selected"},
        {"4c 4h 5s 5c 6d 6h", true, "three pairs open a deal even without 3♠"},
        {"9h", false, "the opening must hold 3♠"},
        {"3s", true, "3♠ alone"},
        {"3s 9h", false, "not a combination"},
    };
    for (const auto& c : atOpening) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(controller.verify(cards(c.cards)), c.accepted);
    }
    controller.play(cards("3s"));
    // 3♣ has the rank of 3♠ but another suit, so it fails on both counts, while 7♠ is higher in
    // the same suit.
    EXPECT_FALSE(controller.verify(cards("3c"))) << "does not beat 3♠";
    EXPECT_TRUE(controller.verify(cards("7s")));
    // Three passes bring the lead back to seat 0. The table is then empty as at the opening, but
    // the opening's exceptions no longer apply.
    controller.pass();
    controller.pass();
    controller.pass();
    EXPECT_FALSE(controller.verify(cards("4c 4h 5s 5c 6d 6h"))) << "three pairs may not lead later";
    EXPECT_TRUE(controller.verify(cards("9h")));
}

// The user's play is checked under the deal's rules: the standard set's
// pairs, sequences and chops, and the ban on going out on twos.
TEST_F(ControllerTest, VerifyingTheUsersPlayUnderTheDealsRules) {
    TarnController& controller = install(PointMode::Casino);
    Rules rules;
    rules.set = RuleSet::Standard;
    rules.outOnTwos = false;
    State state = deal({"5s 5d 6c 7h 3s 3c 4s 4c 5c 5h", "2h 9d", "2s 2c", "10c Jd"}, 1,
                       PointMode::Casino, rules);
    controller.loadGame(state);
    EXPECT_FALSE(controller.verify(cards("2h 9d"))) << "not a pair";
    EXPECT_TRUE(controller.verify(cards("2h")));
    controller.play(cards("2h"));
    controller.pass();  // seat 2
    controller.pass();  // seat 3
    // Seat 0: three consecutive pairs chop the two; a mixed pair or sequence
    // is no answer to it.
    EXPECT_TRUE(controller.verify(cards("3s 3c 4s 4c 5s 5d")));
    EXPECT_FALSE(controller.verify(cards("5s 6c 7h")));
    // A lead of the last cards as twos: refused only while the switch forbids it.
    for (bool outOnTwos : {false, true}) {
        SCOPED_TRACE(outOnTwos ? "going out on twos allowed" : "going out on twos forbidden");
        rules.outOnTwos = outOnTwos;
        // Seat 0 holds nothing but the two twos, so this lead would empty its hand. Loading again
        // carries the changed switch into the deal, as the rules travel with the state.
        controller.loadGame(
            deal({"2s 2c", "9d 10d", "Jc Qh", "Kd Ah"}, 0, PointMode::Casino, rules));
        EXPECT_EQ(controller.verify(cards("2s 2c")), outOnTwos);
    }
}

}  // namespace
}  // namespace engine::tarn

namespace engine::tarn {
namespace {

// A request for a card's position is passed on to getCardTransformation, and a request of another
// type ends in a runtime_error.
TEST(CardPlayerProtocolTest, AnswersOnlyForCards) {
    struct Seat : CardPlayerProtocol {
        void onDealingCardStarted() override {}
        void onDealingCardFinished() override {}
        core::Transformation getCardTransformation(const Card& card) const override {
            // Puts the card's id into x, so reading 17 back shows that the requested card reached
            // this method.
            return core::Transformation{static_cast<float>(card.id), 0, 0, 1, 0};
        }
        void onCardDealt(unsigned, const Card&) override {}
    } seat;
    EXPECT_EQ(seat.getTransformation(xform::CardPosition(Card{17})).x, 17.f);
    struct Elsewhere : core::TransformationArgumentProtocol {};
    // Written as a try block because the error's text is checked as well as its type.
    try {
        seat.getTransformation(Elsewhere{});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "card_player_protocol");
    }
}

}  // namespace
}  // namespace engine::tarn
