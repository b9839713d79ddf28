/*
 * Runs a deal from seating to game over by joining the match controller, the seats, the ranking
 * rows and the saver. A new or continued deal pauses the match and the frame loop, seats the
 * players and lets the deck deal; the deck's callback then seats the user and starts the loop
 * again. Each frame update paces out the queued events, whose handlers refresh the buttons and
 * mostly just request work, such as a save or a check of seat 0. That work is done after the
 * pacing, once no event is being delivered. Seat 0 is shared: its computer seat is registered for
 * events while the substitute plays and unregistered while the user does.
 */
#include "app/interfaces/game-scene/ControlPanel.h"

#include <algorithm>
#include <utility>

#include "app/adapter/CardDeck.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/GameData.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/LeadTakeover.h"
#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/UserResults.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/interfaces/settings-scene/SettingsDialog.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/StateEvents.h"
#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Button.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

constexpr const char* ControlPanelSpeed = "control_panel";

// A plain pointer taken out of the manager's smart pointer: it does not keep the controller alive,
// so ask for it at each use instead of storing it.
engine::core::ControllerProtocol* controller() {
    return engine::core::ControllerManager::getInstance().getController().get();
}

engine::core::EventDispatcher& dispatcher() {
    return *engine::core::ControllerManager::getInstance().getEventDispatcher();
}

}  // namespace

ControlPanel* ControlPanel::create(PointMode mode) {
    auto* panel = stage::makeAutoreleased<ControlPanel>();
    panel->initWithParams(mode);
    return panel;
}

// The seat assigner keeps the mode too and must be told the same one. The user stays unbound until
// onEnter, so seatUser does nothing before then.
bool ControlPanel::initWithParams(PointMode mode) {
    Node::init();
    pointMode_ = mode;
    seating_.setPointMode(mode);
    userBound_ = false;
    registered_ = false;
    return true;
}

// A layout may leave out some of these nodes. Their members then stay null, which is why the code
// tests a button or panel before it touches it.
bool ControlPanel::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                             stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(panel_), LANTERRA_MEMBER(subpanel_), LANTERRA_MEMBER(bindButton_),
         LANTERRA_MEMBER(editButton_), LANTERRA_MEMBER(debugButton_), LANTERRA_MEMBER(undoButton_),
         LANTERRA_MEMBER(controlButton_), LANTERRA_MEMBER(redoButton_),
         LANTERRA_MEMBER(stepButton_), LANTERRA_MEMBER(speedButton_),
         LANTERRA_MEMBER(displayButton_), LANTERRA_MEMBER(emoButton_)});
}

// Speed selectors carry their number in the name: "onSpeed2ButtonPressed" is matched on the third
// pass and calls onSpeedButtonPressed(2). The number is captured by value because the loop
// variable is gone by the time of the click.
bool ControlPanel::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    for (unsigned button = 0; button < table::SpeedFactors.size(); ++button) {
        if (selector == "onSpeed" + std::to_string(button) + "ButtonPressed") {
            gx::detail::UiWidgetCallback::getInstance().setActiveClickCallback(
                [this, button](stage::Ref*) { onSpeedButtonPressed(button); });
            return true;
        }
    }
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(ControlPanel::onBindButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onEditButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onDebugButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onControlButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onUndoButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onRedoButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onStepButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onDisplayButtonPressed),
                                     LANTERRA_HANDLER(ControlPanel::onEmoButtonPressed)});
}

void ControlPanel::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    if (panel_ != nullptr)
        panel_->setVisible(false);
    if (subpanel_ != nullptr)
        subpanel_->setVisible(false);
    // Has to wait until the members are assigned, since only buttons that are not null get a
    // listener.
    wireButtons();
}

// Inside the table's file the buttons' handlers go to the file's root, the
// scene: the panel connects the buttons it took as members itself.
void ControlPanel::wireButtons() {
    const std::pair<stage::Button*, void (ControlPanel::*)()> buttons[] = {
        {bindButton_, &ControlPanel::onBindButtonPressed},
        {editButton_, &ControlPanel::onEditButtonPressed},
        {debugButton_, &ControlPanel::onDebugButtonPressed},
        {controlButton_, &ControlPanel::onControlButtonPressed},
        {undoButton_, &ControlPanel::onUndoButtonPressed},
        {redoButton_, &ControlPanel::onRedoButtonPressed},
        {stepButton_, &ControlPanel::onStepButtonPressed},
        {displayButton_, &ControlPanel::onDisplayButtonPressed},
        {emoButton_, &ControlPanel::onEmoButtonPressed}};
    // The handler is captured by a copy with an initializer because C++17 does not let a lambda
    // capture a structured binding by its name alone.
    for (const auto& [button, handler] : buttons) {
        if (button != nullptr)
            button->addClickEventListener(
                [this, handler = handler](stage::Ref*) { (this->*handler)(); });
    }
    // One button steps through the four speeds.
    if (speedButton_ != nullptr) {
        // The step starts at the last index, so the first press wraps to the first speed: with
        // four factors, (3 + 1) % 4 = 0.
        speedButton_->addClickEventListener([this](stage::Ref*) {
            speedStep_ = (speedStep_ + 1) % table::SpeedFactors.size();
            onSpeedButtonPressed(speedStep_);
        });
    }
}

// Entering makes the user the default player of seat 0 for the next deal. The listeners and the
// frame loop started here are taken down again in onExit.
void ControlPanel::onEnter() {
    Node::onEnter();
    resume();
    userBound_ = true;
    updateButtonState();
    registerEvents();
    scheduleUpdate();
}

void ControlPanel::onExit() {
    Node::onExit();
    saver_.abandonMove();
    unregisterEvents();
    unscheduleUpdate();
}

void ControlPanel::resume() {
    Node::resume();
    updateUserProfile();
    updateComputationTime();
    // Stays hidden until update finds events waiting in the dispatcher and shows it again.
    setVisible(false);
}

// The callbacks hold this panel by pointer, so the seat must not call them once the panel is gone.
void ControlPanel::setUser(UserPlayer* user) {
    userSeat_ = user;
    if (user == nullptr)
        return;
    user->setCuopCaiFunction(
        [this](unsigned seat, const CardCollection& cards) { cuopCai(seat, cards); });
    user->setKhongCuopCaiFunction([this] { khongCuopCai(); });
}

// --- deals ---

void ControlPanel::start() {
    generatePlayerProfiles();
    resetRankings();
    // The chosen rules have to be set before newGame, so that the new deal is made under them.
    if (auto* tarn = getTarnController())
        tarn->setRules(SettingsDialog::getChosenRules());
    controller()->newGame();
    controller()->pause();
    // The frame loop rests while the cards are dealt, so no event is paced out in the meantime;
    // the callback in start0 schedules it again.
    unscheduleUpdate();
    start0();
    updateButtonState();
}

// Goes on with the same match: unlike start, it keeps the opponents' profiles, the points and the
// rules. An unregistered seat 0 means the user holds it, so it first goes back to the substitute;
// seatUser gives it to the user again after the dealing.
void ControlPanel::restart() {
    if (!seats_.at(0)->isRegistered())
        unbind(seats_.at(0), false);
    controller()->continueGame();
    controller()->pause();
    unscheduleUpdate();
    start0();
    updateButtonState();
}

// The part that start and restart share. It expects the controller to hold the new deal already
// and the frame loop to be stopped. Without a state or a deck nothing is dealt, and the loop stays
// stopped.
void ControlPanel::start0() {
    refreshProfile();
    seatPlayers();
    updateComputationTime();
    UserResults::countStart(pointMode_);

    const State* state = getCurrentTarnState();
    if (panel_ != nullptr)
        panel_->setVisible(false);
    if (state == nullptr || deck_ == nullptr)
        return;
    CardDeck::Hands hands{};
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        hands[seat] = state->getCollection(seat);
    deck_->dealCards(
        [this] {
            // The state is looked up again instead of captured, because the callback may run well
            // after start0 has returned. A deal that is over as soon as it is dealt leaves seat 0
            // with the substitute.
            const State* dealt = getCurrentTarnState();
            seatUser(dealt != nullptr && dealt->isOver());
            scheduleUpdate();
            checkCuopCai();
            updateButtonState();
        },
        state->getNextPlayerIndex(), hands);
    updateButtonState();
}

// False means that there is no saved deal for this mode, and nothing has been changed.
bool ControlPanel::load() {
    const GameData* data = Preferences::getInstance().getLastSavedGame(pointMode_);
    if (data == nullptr || data->getThirteenState() == nullptr)
        return false;
    load(*data);
    return true;
}

// Restores a deal without the dealing animation. The profiles are restored before seatPlayers
// hands them out, and the seats are registered before loadGame, so that they hear whatever it
// announces. Score mode also brings back the match totals.
void ControlPanel::load(const GameData& data) {
    const State state = *data.getThirteenState();
    seating_.restoreProfiles(data);
    resetRankings();
    seatPlayers();
    seatUser(state.isFinished(seats_.at(0)->getPlayerIndex()));
    if (data.getGameMode() == PointMode::Score) {
        controller()->loadGame(state, data.getTotalPoints());
    } else {
        controller()->loadGame(state);
    }
    controller()->resume();
    updateButtonState();
}

void ControlPanel::save() {
    // Saves at once, whereas requestSave leaves the work to flushPendingSave in update.
    saver_.save(pointMode_);
}

// --- seat 0 ---

void ControlPanel::bind(AiPlayer* player, bool refresh) {
    binder_.bind(player, refresh);
}

void ControlPanel::unbind(AiPlayer* player, bool refresh) {
    binder_.unbind(player, refresh);
}

// The user, when playing, takes seat 0; a seat already finished goes back
// to the substitute.
void ControlPanel::seatUser(bool finished) {
    // With the user switched off by the bind button, seat 0 is left as seatPlayers set it up.
    if (!userBound_)
        return;
    bind(seats_.at(0), false);
    if (finished)
        unbind(seats_.at(0), false);
}

// Hands a finished seat 0 to the substitute for the rest of the deal. It may run again for the
// same finish: once the substitute is registered, there is no second unbind.
void ControlPanel::checkBottomPlayerFinishingState() {
    const State* state = getCurrentTarnState();
    AiPlayer* bottom = seats_.at(0);
    if (state == nullptr || !state->isFinished(bottom->getPlayerIndex()))
        return;
    if (pointMode_ == PointMode::Score)
        saver_.requestSave();
    if (!bottom->isRegistered())
        unbind(bottom, false);
}

// Switching seat 0 changes who hears the events, which the dispatcher
// ignores while it delivers one: the check waits until the event is out.
void ControlPanel::queueBottomPlayerCheck() {
    // A flag is enough: several events in one frame, such as a finish and a change of points, lead
    // to one check.
    bottomCheckPending_ = true;
}

// Called by the pacer through its callback and once more by update after the pacing; the flag
// turns the extra call into nothing. It is cleared before the check, so that a request raised
// during the check is kept for the next call.
void ControlPanel::runPendingBottomCheck() {
    if (!bottomCheckPending_)
        return;
    bottomCheckPending_ = false;
    checkBottomPlayerFinishingState();
}

// --- taking the lead ---

void ControlPanel::checkCuopCai() {
    LeadTakeover::check(userSeat_);
}

void ControlPanel::cuopCai(unsigned seat, const CardCollection& cards) {
    LeadTakeover::take(seat, cards);
}

void ControlPanel::khongCuopCai() {
    LeadTakeover::decline();
}

// --- profiles and money ---

void ControlPanel::refreshProfile() {
    seating_.refreshProfile();
}

void ControlPanel::generatePlayerProfiles() {
    seating_.generatePlayerProfiles();
}

void ControlPanel::assignProfiles() {
    seating_.assignProfiles();
}

void ControlPanel::updateUserProfile() {
    seating_.updateUserProfile(userSeat_);
}

// Who sits where, with their profiles, for a new or a restored deal.
void ControlPanel::seatPlayers() {
    registerPlayers();
    registerRankings();
    flushRankings();
    pairRankingWithPlayers();
    assignProfiles();
    updateUserProfile();
}

void ControlPanel::pairRankingWithPlayers() {
    // Counts down over the shorter list: with 3 rows and 4 seats i takes 2, 1, 0, and the fourth
    // seat gets no row. If either list is empty, the body never runs.
    for (std::size_t i = std::min(rankingRows_.size(), seats_.size()); i-- > 0;)
        rankingRows_[i]->setPlayerIndex(seats_[i]->getPlayerIndex());
}

// Registers each computer seat, seat 0 included, which is why start0 and load call seatUser only
// after seatPlayers. The deck is emptied first, so that no seat is added twice from one deal to
// the next.
void ControlPanel::registerPlayers() {
    if (deck_ == nullptr)
        return;
    deck_->clearAllPlayers();
    for (AiPlayer* seat : seats_) {
        if (!seat->isRegistered())
            seat->registerEvents();
        deck_->addPlayer(seat);
    }
    deck_->verify();
}

// Skips what is registered already, so it can run for every deal without adding listeners again.
void ControlPanel::registerRankings() {
    if (rankingBoard_ != nullptr && !rankingBoard_->isRegistered())
        rankingBoard_->registerEvents();
    for (RankingRow* row : rankingRows_) {
        if (!row->isRegistered())
            row->registerEvents();
    }
}

void ControlPanel::resetRankings() {
    for (RankingRow* row : rankingRows_)
        row->resetPoints();
}

void ControlPanel::flushRankings() {
    for (RankingRow* row : rankingRows_)
        row->flushPoints();
}

void ControlPanel::updateRankings() {
    const State* state = getCurrentTarnState();
    if (rankingBoard_ == nullptr || state == nullptr)
        return;
    RankingBoard::Points deal{};
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        deal[seat] = state->getPoints(seat);
    // The board gets both sums: the totals of the match and the points of this deal alone.
    rankingBoard_->updatePoints(getMatchTotals(), deal);
}

// --- timing ---

float ControlPanel::speedFactors(unsigned button) {
    // The mask keeps the index between 0 and 3, so a button number of 5 reads entry 1.
    return table::SpeedFactors[button & 3u];
}

void ControlPanel::setSpeedMultiplier(const std::string& name, float value) {
    seating_.setSpeedMultiplier(name, value);
}

void ControlPanel::updateComputationTime() {
    seating_.updateComputationTime();
}

// --- controller shortcuts ---

void ControlPanel::undo() {
    controller()->undo();
    controller()->refresh();
}

void ControlPanel::redo() {
    controller()->redo();
    controller()->refresh();
}

void ControlPanel::step() {
    controller()->step();
}

// --- frame loop ---

void ControlPanel::update(float seconds) {
    Node::update(seconds);
    // Whole milliseconds, with the fraction dropped: a frame of 0.0167 s counts as 16.
    const auto elapsed = static_cast<std::int64_t>(seconds * 1000);
    {
        // What the events store (chips, statistics) goes to the file in one
        // write with the deal they belong to.
        const auto hold = Preferences::current().holdWrites();
        // Asked before the pacing, which may empty the queue.
        if (dispatcher().hasEvents())
            setVisible(true);
        pacer_.pace(elapsed, {seating_.getWaitingTime(), seating_.getThinkingTime()});
        // The check comes before the flush because in Score mode it may request a save, which then
        // still goes out with this frame.
        runPendingBottomCheck();
        saver_.flushPendingSave(pointMode_);
    }
    // The block has ended, and with it the hold on writes, so what was held back can now be
    // committed.
    saver_.commitHeld();
    // The match timers run last and outside the hold, so what they store does not wait for it.
    if (auto& scheduler = engine::core::ControllerManager::getInstance().getScheduler())
        scheduler->process(elapsed);
}

AiPlayer* ControlPanel::findPlayingComputer(unsigned seat) const {
    // Visibility tells who plays: a hidden computer seat counts as the user's. The pacer asks this
    // as well, through a callback set up in the header.
    if (seat >= seats_.size() || seats_[seat] == nullptr || !seats_[seat]->isVisible())
        return nullptr;
    return seats_[seat];
}

// The border goes on as the wait for the turn starts and off with the move.
void ControlPanel::showTurnComing(unsigned seat) {
    if (AiPlayer* player = findPlayingComputer(seat))
        player->updateTurnState(true);
}

// Sets only the choice for the next deal; seat 0 itself changes hands when seatUser runs.
void ControlPanel::resetConfig() {
    userBound_ = true;
    updateButtonState();
}

// --- events ---

template <class Listener>
void ControlPanel::handleEvents() {
    // Each listener type has its own callback signature. Only the branch with the matching id is
    // instantiated, so a lambda has to fit its own event alone. An id without a branch compiles
    // and adds nothing, so a new event needs a branch here as well as a line in registerEvents.
    auto& list = getListenerList();
    constexpr int Priority = -1;
    if constexpr (Listener::kId == kNewGameEvent) {
        list.addListener<Listener>(
            [this](unsigned, const Hands&) {
                updateButtonState();
                saver_.requestSave();
            },
            Priority);
    } else if constexpr (Listener::kId == kTurnToLeadEvent) {
        list.addListener<Listener>([this](unsigned, const CardCollection&) { updateButtonState(); },
                                   Priority);
    } else if constexpr (Listener::kId == kTurnToBeatEvent) {
        list.addListener<Listener>([this](unsigned, bool, const CardCollection&,
                                          const CardCollection&) { updateButtonState(); },
                                   Priority);
    } else if constexpr (Listener::kId == kPlayEvent) {
        list.addListener<Listener>(
            [this](unsigned seat, const CardCollection& previous, const CardCollection& played,
                   const CardCollection&, bool) {
                updateButtonState();
                saver_.requestSave();
                UserResults::countPlay(seat, previous, played);
            },
            Priority);
    } else if constexpr (Listener::kId == kPassEvent) {
        list.addListener<Listener>(
            [this](unsigned, const CardCollection&) {
                updateButtonState();
                saver_.requestSave();
            },
            Priority);
    } else if constexpr (Listener::kId == kFinishedEvent) {
        list.addListener<Listener>(
            [this](unsigned seat, PlayerRanking ranking, const CardCollection&) {
                queueBottomPlayerCheck();
                updateButtonState();
                if (seat == 0)
                    UserResults::countFinish(pointMode_, ranking);
            },
            Priority);
    } else if constexpr (Listener::kId == kPointsChangedEvent) {
        list.addListener<Listener>(
            [this](unsigned, float, float, const State&) {
                queueBottomPlayerCheck();
                updateButtonState();
                updateRankings();
            },
            Priority);
    } else if constexpr (Listener::kId == kGameOverEvent) {
        list.addListener<Listener>(
            [this] {
                // Paused before the buttons are refreshed, since their state and the control
                // button's title are read from isPaused.
                controller()->pause();
                updateButtonState();
                saver_.requestSave();
                MatchSaver::archiveFinishedDeal();
            },
            Priority);
    } else if constexpr (Listener::kId == kStateSnapshotEvent) {
        list.addListener<Listener>(
            [this](const State&) {
                // No save is requested here, unlike after a play or a pass; the undo and redo
                // buttons save for themselves.
                updateButtonState();
                queueBottomPlayerCheck();
            },
            Priority);
    }
}

// Does not test registered_, so calls have to alternate with unregisterEvents, as onEnter and
// onExit do; a second call in a row would add a second set of handlers.
void ControlPanel::registerEvents() {
    handleEvents<NewGameListener>();
    handleEvents<TurnToLeadListener>();
    handleEvents<TurnToBeatListener>();
    handleEvents<PlayListener>();
    handleEvents<PassListener>();
    handleEvents<FinishedListener>();
    handleEvents<PointsChangedListener>();
    handleEvents<GameOverListener>();
    handleEvents<StateSnapshotListener>();
    registered_ = true;
}

void ControlPanel::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

// --- debug panel ---

void ControlPanel::setTitle(stage::Button* button, const char* title) {
    if (button != nullptr)
        button->setTitleText(title);
}

void ControlPanel::updateButtonState() {
    auto* match = controller();
    // Without a controller this is false, and the short-circuit below then keeps canUndo, canRedo
    // and canStep from being called on null.
    const bool paused = match != nullptr && match->isPaused();
    auto enable = [](stage::Button* button, bool enabled) {
        if (button != nullptr)
            button->setEnabled(enabled);
    };
    enable(bindButton_, paused);
    enable(editButton_, paused);
    enable(undoButton_, paused && match->canUndo());
    enable(redoButton_, paused && match->canRedo());
    enable(stepButton_, paused && match->canStep());
    setTitle(controlButton_, paused ? "Resume" : "Pause");
    // The title names what a click will do: a registered seat 0 is played by the substitute, so
    // the button offers to bind the user.
    setTitle(bindButton_, !seats_.empty() && seats_[0]->isRegistered() ? "Bind" : "Unbind");
    setTitle(displayButton_, subpanel_ != nullptr && subpanel_->isVisible() ? "Hide" : "Show");
}

void ControlPanel::onBindButtonPressed() {
    dialogs::playClickSound();
    // The choice is also kept in userBound_, so that later deals follow it in seatUser.
    if (seats_.at(0)->isRegistered()) {
        userBound_ = true;
        bind(seats_.at(0), true);
    } else {
        userBound_ = false;
        unbind(seats_.at(0), true);
    }
    updateButtonState();
}

void ControlPanel::onDebugButtonPressed() {
    dialogs::playClickSound();
    // The button's title is the only record of the debug state, so this text must match the one
    // set below. Without a button each call enables. Unregistered seats are passed over, such as
    // seat 0 while the user plays it.
    const bool enable = debugButton_ == nullptr || debugButton_->getTitleText() == "Enable debug";
    for (AiPlayer* seat : seats_) {
        if (seat->isRegistered())
            seat->setDebugEnabled(enable);
    }
    setTitle(debugButton_, enable ? "Disable debug" : "Enable debug");
}

void ControlPanel::onControlButtonPressed() {
    dialogs::playClickSound();
    if (controller()->isPaused()) {
        controller()->resume();
    } else {
        controller()->pause();
    }
    updateButtonState();
}

void ControlPanel::onUndoButtonPressed() {
    dialogs::playClickSound();
    undo();
    // Saved right away, so that the stored deal matches the table after the step back.
    save();
    updateButtonState();
}

void ControlPanel::onRedoButtonPressed() {
    dialogs::playClickSound();
    redo();
    save();
    updateButtonState();
}

void ControlPanel::onStepButtonPressed() {
    dialogs::playClickSound();
    step();
    updateButtonState();
}

void ControlPanel::onDisplayButtonPressed() {
    dialogs::playClickSound();
    if (subpanel_ != nullptr)
        subpanel_->setVisible(!subpanel_->isVisible());
    updateButtonState();
}

void ControlPanel::onEmoButtonPressed() {
    if (userSeat_ != nullptr)
        EmotionUtils::showEmotionSprite(*emotions::Angry, userSeat_->getEmotionContainer(),
                                        timing::EmotionDuration);
    for (AiPlayer* seat : seats_) {
        const unsigned index = seat->getPlayerIndex();
        // Seat 0 is left out, because the user's own seat has shown the emotion above.
        if (index >= 1 && index <= 3)
            EmotionUtils::showEmotionSprite(*emotions::Angry, seat->getEmotionContainer(),
                                            timing::EmotionDuration);
    }
}

void ControlPanel::onSpeedButtonPressed(unsigned button) {
    dialogs::playClickSound();
    // The factor has to be stored before the times are computed again, so that the new speed
    // counts from this press on.
    setSpeedMultiplier(ControlPanelSpeed, speedFactors(button));
    updateComputationTime();
    updateButtonState();
}

}  // namespace lanterra
