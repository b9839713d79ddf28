/*
 * Drives a history tree of deals through commands and checks what undo, redo, the returned events
 * and the stored state look like afterwards. Most tests start with a tree whose root holds no
 * state, put a deal in with NewGame or LoadGame, then apply further commands and read the result
 * from the current leaf. The order matters: a command that needs a state can run only after one
 * that creates it, and a new command after an undo drops what could have been redone.
 */
#include <gtest/gtest.h>

#include "DealFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/StateTree.h"
#include "engine/tarn/command/AssignCollection.h"
#include "engine/tarn/command/ContinueGame.h"
#include "engine/tarn/command/LoadGame.h"
#include "engine/tarn/command/NewGame.h"
#include "engine/tarn/command/Pass.h"
#include "engine/tarn/command/Play.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::ids;
using Tree = core::StateTree<State>;

TEST(HistoryTest, NewGameThenUndoReachesTheEmptyRoot) {
    auto tree = Tree::create();
    EXPECT_FALSE(tree->hasState());
    // With nothing before or after the root, both steps report false and leave the tree usable.
    EXPECT_FALSE(tree->undo());
    EXPECT_FALSE(tree->redo());
    auto events = tree->processCommand(command::NewGame(StateBuilder(PointMode::Casino)));
    EXPECT_EQ(ids(events), (std::vector<int>{kNewGameEvent}));
    EXPECT_TRUE(tree->hasState());
    EXPECT_TRUE(tree->canUndo());
    EXPECT_TRUE(tree->undo());
    EXPECT_FALSE(tree->hasState());
    EXPECT_TRUE(tree->redo());
    EXPECT_TRUE(tree->hasState());
}

TEST(HistoryTest, ACommandAfterUndoCutsOffTheFuture) {
    auto tree = Tree::create();
    tree->processCommand(command::LoadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0)));
    tree->processCommand(command::Play(cards("5s")));
    tree->processCommand(command::Play(cards("6s")));
    // Held weakly so that the test itself does not keep the leaf alive; expiry below then shows
    // that the tree gave up the last owner.
    std::weak_ptr<core::StateLeaf<State>> undone = tree->getCurrentLeaf();
    ASSERT_TRUE(tree->undo());
    ASSERT_TRUE(tree->undo());
    EXPECT_TRUE(tree->canRedo());
    tree->processCommand(command::Pass());
    EXPECT_FALSE(tree->canRedo());
    EXPECT_TRUE(undone.expired()) << "the undone leaves are freed";
    // Seat 0 was to move in the deal as loaded, so a last player of 0 shows that the pass was
    // applied there. Applied after the two plays, it would have been seat 2's.
    EXPECT_EQ(tree->getCurrentLeaf()->getState()->getLastPlayerIndex(), 0u);
}

TEST(HistoryTest, CommandsKnowWhereTheyApply) {
    const State state = deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0);
    struct Case {
        std::unique_ptr<core::StateCommandProtocol<State>> command;
        bool onRoot;
        bool onState;
    };
    std::vector<Case> cases;
    cases.push_back(
        {std::make_unique<command::NewGame>(StateBuilder(PointMode::Casino)), true, false});
    cases.push_back({std::make_unique<command::LoadGame>(state), true, false});
    cases.push_back({std::make_unique<command::ContinueGame>(state), false, true});
    cases.push_back({std::make_unique<command::Play>(cards("5s")), false, true});
    cases.push_back({std::make_unique<command::Pass>(), false, true});
    cases.push_back({std::make_unique<command::AssignCollection>(), true, true});
    // A null state stands for the empty root. Each command is asked about both places, so a row
    // with both flags true, as for AssignCollection, runs with or without a deal.
    for (const auto& c : cases) {
        EXPECT_EQ(c.command->canProcess(nullptr), c.onRoot);
        EXPECT_EQ(c.command->canProcess(&state), c.onState);
    }
}

TEST(HistoryTest, LoadGameReportsTheRestoredState) {
    const State saved = deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 2);
    auto tree = Tree::create();
    auto events = tree->processCommand(command::LoadGame(saved));
    ASSERT_EQ(ids(events), (std::vector<int>{kStateSnapshotEvent}));
    EXPECT_EQ(std::get<0>(testing::valuesOf<StateSnapshotEvent>(*events[0])), saved);
    EXPECT_EQ(*tree->getCurrentLeaf()->getState(), saved);
}

TEST(HistoryTest, AssignCollectionChangesOnlyTheSeatsGiven) {
    auto tree = Tree::create();
    tree->processCommand(command::LoadGame(deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0)));
    command::AssignCollection assign;
    assign.setCollection(1, cards("Qs"));
    assign.setCollection(3, cards("Ah"));
    assign.setCollection(3, cards("Ac"));  // replaces the first
    // Assigning cards reports no events, so a listener learns of the new hands only from the
    // state.
    EXPECT_TRUE(tree->processCommand(assign).empty());
    const State& state = *tree->getCurrentLeaf()->getState();
    EXPECT_EQ(state.getCollection(0), cards("5s 9c"));
    EXPECT_EQ(state.getCollection(1), cards("Qs"));
    EXPECT_EQ(state.getCollection(2), cards("7d Kh"));
    EXPECT_EQ(state.getCollection(3), cards("Ac"));
}

TEST(HistoryTest, AnEmptyEventEntryIsSkipped) {
    State moved = deal({"5s 9c", "6s Jd", "7d Kh", "8c 9h"}, 0);
    // Once a card has been played the deal is no longer new, and newGameEvent() then gives a null
    // entry rather than an event.
    testing::play(moved, "5s");
    core::EventList events;
    events.push_back(moved.newGameEvent());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], nullptr);
    core::EventDispatcher dispatcher;
    dispatcher.pushEvents(std::move(events));
    // The list had one entry, but as it was null nothing is queued.
    EXPECT_FALSE(dispatcher.hasEvents());
}

TEST(HistoryTest, ContinueGameDealsAFreshDealLedByTheWinner) {
    State finished = deal({"3s", "4s", "5s", "9h"}, 0);
    // Seat 0 goes out first with its only card. After three passes seat 1 leads and goes out with
    // 4s, and after two more seat 2 does so with 5s. Seat 3 is left with 9h, which ends the deal,
    // and seat 0 as first leads the next one.
    testing::play(finished, "3s");
    for (int i = 0; i < 3; ++i)
        testing::pass(finished);
    testing::play(finished, "4s");
    testing::pass(finished);
    testing::pass(finished);
    testing::play(finished, "5s");
    ASSERT_TRUE(finished.isOver());
    auto tree = Tree::create();
    tree->processCommand(command::LoadGame(finished));
    auto events = tree->processCommand(command::ContinueGame(finished));
    EXPECT_EQ(ids(events), (std::vector<int>{kNewGameEvent}));
    const State& next = *tree->getCurrentLeaf()->getState();
    EXPECT_EQ(next.getNextPlayerIndex(), 0u);
    EXPECT_TRUE(next.isNew());
    EXPECT_EQ(next.getCollection(1).size(), 13u);
}

}  // namespace
}  // namespace engine::tarn
