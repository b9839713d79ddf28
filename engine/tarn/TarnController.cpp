/*
 * Commands change the deal through the state tree, and the events they return go to the
 * dispatcher, followed by a turn event unless the match is paused or the deal is over. think()
 * answers for a computer seat: it searches in the background, or takes the only move, and
 * scheduleMove puts the result on a timer. The timer calls applyAction, which plays or passes as a
 * new command and so closes the circle. Undo and redo move within the tree instead.
 */
#include "engine/tarn/TarnController.h"

#include <algorithm>
#include <climits>

#include "engine/tarn/RefusalReason.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/command/AssignCollection.h"
#include "engine/tarn/command/ContinueGame.h"
#include "engine/tarn/command/LoadGame.h"
#include "engine/tarn/command/NewGame.h"
#include "engine/tarn/command/Pass.h"
#include "engine/tarn/command/Play.h"

namespace engine::tarn {

TarnController::TarnController(PointMode mode)
    : stateTree_(core::StateTree<State>::create()),
      aiPack_(std::make_unique<core::GenericAiPack<State>>()),
      listenerList_(std::make_unique<core::StateListenerList>()),
      pointMode_(mode) {
    // Highest priority: the totals are up to date before anyone shows them.
    listenerList_->addListener<GameOverListener>(
        [this]() {
            const State* state = getCurrentState();
            // In other modes the totals stay as newGame, demoGame or loadGame set them.
            if (pointMode_ != PointMode::Score || state == nullptr)
                return;
            for (unsigned seat = kPlayerCount; seat-- > 0;)
                totalPoints_[seat] += state->getPoints(seat);
        },
        INT_MAX);
}

// The search and timer callbacks capture this, so both are stopped before the members go. The
// scheduler can be null here, hence the test.
TarnController::~TarnController() {
    aiPack_->cancelAll();
    if (waitingScheduled_) {
        if (auto& scheduler = core::ControllerManager::getInstance().getScheduler())
            scheduler->unschedule(kWaitingTimer);
    }
    listenerList_.reset();
    aiPack_.reset();
    stateTree_.reset();
}

core::EventDispatcher& TarnController::dispatcher() const {
    return *core::ControllerManager::getInstance().getEventDispatcher();
}

namespace {

// Whether the one move of the seat to play leads from one step to the next;
// a restored deal hangs below whatever the history held before it.
bool leadsTo(const State& before, const State& after) {
    if (before.isOver())
        return false;
    const unsigned seat = before.getNextPlayerIndex();
    State next = before;
    // The cards that differ between the two hands are the ones played: {3♠, 4♠} to {4♠} gives 3♠,
    // and an unchanged hand gives the empty set of a pass.
    next.applyAction(Action{before.getCollection(seat) ^ after.getCollection(seat)});
    return next == after;
}

}  // namespace

// Walks from the current leaf up to the new deal, then reverses the list. Each parent must lead to
// its child by one move; a gap before the start is reached makes the result empty. The pointers
// refer to states held by the tree, not to copies.
std::vector<const State*> TarnController::getDealSteps() const {
    using Leaf = core::StateLeaf<State>;
    std::vector<const State*> steps;
    for (auto leaf = stateTree_->getCurrentLeaf(); leaf && leaf->hasState();) {
        const State* state = leaf->getState();
        steps.push_back(state);
        if (state->isNew()) {
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        auto parent = std::static_pointer_cast<Leaf>(leaf->undo().lock());
        if (!parent || !parent->hasState() || !leadsTo(*parent->getState(), *state))
            break;
        leaf = parent;
    }
    return {};
}

void TarnController::newGame() {
    totalPoints_ = {};
    processCommand(command::NewGame(StateBuilder(pointMode_, rules_)));
}

void TarnController::demoGame(const Hands& hands) {
    totalPoints_ = {};
    processCommand(command::NewGame(StateBuilder(pointMode_, rules_).setCardCollections(hands)));
}

void TarnController::continueGame() {
    if (const State* current = getCurrentState())
        processCommand(command::ContinueGame(*current));
}

void TarnController::loadGame(const State& state) {
    loadGame(state, Totals{});
}

void TarnController::loadGame(const State& state, const Totals& totals) {
    totalPoints_ = totals;
    // Events still queued from the earlier deal must not reach the table after the loaded one.
    dispatcher().clearEvents();
    processCommand(command::LoadGame(state));
}

void TarnController::assignCollections(const Hands& hands) {
    if (!stateTree_->hasState())
        return;
    command::AssignCollection assign;
    for (unsigned seat = kPlayerCount; seat-- > 0;)
        assign.setCollection(seat, hands[seat]);
    // Goes straight to the tree: the returned events are dropped and no turn is asked for.
    stateTree_->processCommand(assign);
}

void TarnController::resume() {
    paused_ = false;
    nextTurn();
}

void TarnController::step() {
    // Works while paused, since nextTurn does not look at paused_. The flag keeps canStep false
    // until scheduleMove or dropQueuedWork clears it.
    stepping_ = true;
    nextTurn();
}

bool TarnController::canStep() const {
    const State* state = getCurrentState();
    return !stepping_ && state != nullptr && !state->isOver();
}

void TarnController::dropQueuedWork() {
    aiPack_->cancelAll();
    dispatcher().clearEvents();
    stepping_ = false;
}

void TarnController::undo() {
    if (stateTree_->undo())
        dropQueuedWork();
}

void TarnController::redo() {
    if (stateTree_->redo())
        dropQueuedWork();
}

// Looking is moving there and back: the history itself knows no other way.
bool TarnController::canUndo() const {
    if (!stateTree_->undo())
        return false;
    // A step back can land on a leaf without a state, which does not count as undoable, so this is
    // read before redo moves forward again.
    const bool hasState = stateTree_->hasState();
    stateTree_->redo();
    return hasState;
}

bool TarnController::canRedo() const {
    if (!stateTree_->redo())
        return false;
    const bool hasState = stateTree_->hasState();
    stateTree_->undo();
    return hasState;
}

void TarnController::refresh() {
    dispatcher().clearEvents();
    if (const State* state = getCurrentState())
        dispatcher().dispatchEvent(StateSnapshotEvent(*state));
}

void TarnController::processCommand(const core::StateCommandProtocol<State>& command) {
    // The command's events go first, so the table hears of the move before the next turn.
    dispatcher().pushEvents(stateTree_->processCommand(command));
    if (!paused_)
        nextTurn();
}

void TarnController::processCommand(const core::detail::StateCommandProtocolBase& command) {
    // A command for another state type fails the cast and is ignored.
    if (auto* typed = dynamic_cast<const core::StateCommandProtocol<State>*>(&command))
        processCommand(*typed);
}

bool TarnController::canProcessCommand(
    const core::detail::StateCommandProtocolBase& command) const {
    auto* typed = dynamic_cast<const core::StateCommandProtocol<State>*>(&command);
    return typed != nullptr && typed->canProcess(getCurrentState());
}

void TarnController::play(CardCollection cards) {
    processCommand(command::Play(cards));
}

void TarnController::pass() {
    processCommand(command::Pass());
}

void TarnController::applyAction(const Action& action) {
    // Cleared before the move is applied, because that can lead to the next scheduleMove, whose
    // flag must stay set.
    waitingScheduled_ = false;
    if (action.isPass()) {
        pass();
    } else {
        play(action.getCollection());
    }
}

bool TarnController::verify(CardCollection cards) const {
    const State* state = getCurrentState();
    return state != nullptr && RefusalReason::ofPlay(*state, cards) == Refusal::None;
}

// A seat with a single legal move (a pass, most often) does not search: its
// move waits on the same timer as a computed one, after the same pacing.
void TarnController::think(unsigned, std::int64_t first, std::int64_t second, int level) {
    const State* current = getCurrentState();
    if (current == nullptr || current->isOver())
        return;
    // The search gets the smaller value and the rest of second becomes delay: 1000 and 1500 give
    // 1000 and 500, while 2000 and 1500 give 1500 and 0.
    const std::int64_t budget = std::min(first, second);
    const std::int64_t extraDelay = std::max<std::int64_t>(second - budget, 0);
    aiPack_->cancelAll();
    if (auto only = onlyMove(*current)) {
        scheduleMove(*only, extraDelay);
        return;
    }
    auto ai =
        std::make_unique<core::GenericAi<State>>(createAi(Parameter::forLevel(level, budget)));
    // Must come before std::move, which leaves ai empty.
    ai->computeMove(*current);
    aiPack_->compute(
        std::move(ai),
        [this, extraDelay](const Action& action) { scheduleMove(action, extraDelay); }, 0);
}

void TarnController::scheduleMove(const Action& action, std::int64_t delay) {
    core::ControllerManager::getInstance().getScheduler()->scheduleOnce(
        kWaitingTimer, [this, action](std::int64_t) { applyAction(action); }, delay);
    // A step counts as done once its move is on the timer, not when it is played.
    stepping_ = false;
    waitingScheduled_ = true;
}

void TarnController::nextTurn() {
    const State* state = getCurrentState();
    if (state != nullptr && !state->isOver())
        dispatcher().pushEvent(state->nextTurnEvent());
}

// Unlike nextTurn, this respects the pause.
void TarnController::tryNextTurn() {
    if (!paused_)
        nextTurn();
}

}  // namespace engine::tarn
