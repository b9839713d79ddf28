#include "app/interfaces/game-scene/ControlPanel.h"

#include <algorithm>
#include <random>
#include <utility>

#include "app/adapter/CardDeck.h"
#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/components/Money.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/Generator.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/ai/Difficulty.h"
#include "gx/data/Data.h"
#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/base/Random.h"
#include "platform/ui/Button.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

constexpr const char* ControlPanelSpeed = "control_panel";
constexpr unsigned LowestCard = 0;

engine::core::ControllerProtocol* controller() {
    return engine::core::ControllerManager::getInstance().getController().get();
}

engine::core::EventDispatcher& dispatcher() {
    return *engine::core::ControllerManager::getInstance().getEventDispatcher();
}

const char* modeName(PointMode mode) {
    return mode == PointMode::Casino ? "casino" : "score";
}

std::string difficultyText() {
    return std::to_string(gx::get<Data<DataKey::Difficulty>>());
}

long long freshMoney() {
    const auto stakes = getBettingMoneys();
    const unsigned index = gx::get<Data<DataKey::BettingIndex>>();
    return generateInitialMoney(stakes.at(std::min<std::size_t>(index, stakes.size() - 1)));
}

void playClick() {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
}

}  // namespace

ControlPanel* ControlPanel::create(PointMode mode) {
    auto* panel = stage::makeAutoreleased<ControlPanel>();
    panel->initWithParams(mode);
    return panel;
}

bool ControlPanel::initWithParams(PointMode mode) {
    Node::init();
    pointMode_ = mode;
    userBound_ = false;
    registered_ = false;
    profiles_.assign(kPlayerCount, PlayerProfile::AllProfiles[0]);
    return true;
}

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
    for (const auto& [button, handler] : buttons) {
        if (button != nullptr)
            button->addClickEventListener(
                [this, handler = handler](stage::Ref*) { (this->*handler)(); });
    }
    // One button steps through the four speeds.
    if (speedButton_ != nullptr) {
        speedButton_->addClickEventListener([this](stage::Ref*) {
            speedStep_ = (speedStep_ + 1) % table::SpeedFactors.size();
            onSpeedButtonPressed(speedStep_);
        });
    }
}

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
    unregisterEvents();
    unscheduleUpdate();
}

void ControlPanel::resume() {
    Node::resume();
    updateUserProfile();
    updateComputationTime();
    setVisible(false);
}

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
    for (RankingRow* row : rankingRows_)
        row->resetPoints();
    controller()->newGame();
    controller()->pause();
    unscheduleUpdate();
    start0();
    updateButtonState();
}

void ControlPanel::restart() {
    if (!seats_.at(0)->isRegistered())
        unbind(seats_.at(0), false);
    controller()->continueGame();
    controller()->pause();
    unscheduleUpdate();
    start0();
    updateButtonState();
}

void ControlPanel::start0() {
    refreshProfile();
    registerPlayers();
    registerRankings();
    for (RankingRow* row : rankingRows_)
        row->flushPoints();
    pairRankingWithPlayers();
    assignProfiles();
    updateUserProfile();
    updateComputationTime();
    ServiceLocator::getAnalytics()->trackGameStart(modeName(pointMode_), difficultyText());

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
            if (userBound_) {
                bind(seats_.at(0), false);
                const State* dealt = getCurrentTarnState();
                if (dealt != nullptr && dealt->isOver())
                    unbind(seats_.at(0), false);
            }
            scheduleUpdate();
            checkCuopCai();
            updateButtonState();
        },
        state->getNextPlayerIndex(), hands);
    updateButtonState();
}

bool ControlPanel::load() {
    const GameData* data = Preferences::getInstance().getLastSavedGame(pointMode_);
    if (data == nullptr || data->getThirteenState() == nullptr)
        return false;
    load(*data);
    return true;
}

void ControlPanel::load(const GameData& data) {
    const State state = *data.getThirteenState();
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        if (const PlayerProfile* profile = data.getPlayerProfile(seat))
            profiles_.at(seat) = *profile;
    }
    for (RankingRow* row : rankingRows_)
        row->resetPoints();
    registerPlayers();
    registerRankings();
    for (RankingRow* row : rankingRows_)
        row->flushPoints();
    pairRankingWithPlayers();
    assignProfiles();
    updateUserProfile();
    if (userBound_) {
        bind(seats_.at(0), false);
        if (state.isFinished(seats_.at(0)->getPlayerIndex()))
            unbind(seats_.at(0), false);
    }
    if (data.getGameMode() == PointMode::Score) {
        controller()->loadGame(state, data.getTotalPoints());
    } else {
        controller()->loadGame(state);
    }
    controller()->resume();
    updateButtonState();
}

void ControlPanel::save() {
    const State* state = getCurrentTarnState();
    if (state == nullptr)
        return;
    GameData data;
    data.setTotalPoints(getMatchTotals());
    data.setThirteenState(*state);
    data.setGameMode(pointMode_);
    for (AiPlayer* seat : seats_) {
        if (seat->getProfile())
            data.setPlayerProfile(seat->getPlayerIndex(), *seat->getProfile());
    }
    Preferences::getInstance().saveGame(pointMode_, data);
    if (pointMode_ == PointMode::Casino)
        gx::set<Data<DataKey::CasinoGameRunning>>(!state->isTerminal());
}

void ControlPanel::requestSave() {
    savePending_ = true;
}

// A move's settlement (places, points, the end of the deal) reaches the
// stored money and statistics as its events are shown. The saved deal is
// the one before the move until every settlement event of the move has
// been shown, so a restart in between replays the move instead of paying
// it twice.
void ControlPanel::flushPendingSave() {
    if (!savePending_)
        return;
    const auto& next = dispatcher().getNextEvent();
    if (next && isSettlementEvent(next->getId()))
        return;
    savePending_ = false;
    save();
}

// --- seat 0 ---

void ControlPanel::bind(AiPlayer* player, bool refresh) {
    player->hide();
    player->unregisterEvents();
    player->handleEvents<FinishedListener>(player, &AiPlayer::onFinished);
    if (userSeat_ != nullptr) {
        userSeat_->setPlayerIndex(player->getPlayerIndex());
        if (player->getProfile())
            userSeat_->setProfile(*player->getProfile());
        userSeat_->show();
        if (!userSeat_->isRegistered())
            userSeat_->registerEvents();
        if (deck_ != nullptr) {
            const auto& players = deck_->getPlayers();
            if (std::find(players.begin(), players.end(), userSeat_) == players.end())
                deck_->addPlayer(userSeat_);
        }
    }
    if (refresh) {
        STAGE_ASSERT(!controller()->isPaused());
        controller()->refresh();
    }
}

void ControlPanel::unbind(AiPlayer* player, bool refresh) {
    player->show();
    if (!player->isRegistered())
        player->registerEvents();
    // While the user held the seat the substitute heard only its finish:
    // its count of cards left is from the deal's start.
    if (const State* state = getCurrentTarnState())
        player->updateCounter(state->getCollection(player->getPlayerIndex()));
    if (userSeat_ != nullptr) {
        userSeat_->hide();
        userSeat_->unregisterEvents();
        if (deck_ != nullptr) {
            const auto& players = deck_->getPlayers();
            if (std::find(players.begin(), players.end(), userSeat_) != players.end())
                deck_->removePlayer(userSeat_);
        }
    }
    if (refresh) {
        STAGE_ASSERT(!controller()->isPaused());
        controller()->refresh();
    }
}

void ControlPanel::checkBottomPlayerFinishingState() {
    const State* state = getCurrentTarnState();
    AiPlayer* bottom = seats_.at(0);
    if (state == nullptr || !state->isFinished(bottom->getPlayerIndex()))
        return;
    if (pointMode_ == PointMode::Score)
        requestSave();
    if (!bottom->isRegistered())
        unbind(bottom, false);
}

// Switching seat 0 changes who hears the events, which the dispatcher
// ignores while it delivers one: the check waits until the event is out.
void ControlPanel::queueBottomPlayerCheck() {
    bottomCheckPending_ = true;
}

void ControlPanel::runPendingBottomCheck() {
    if (!bottomCheckPending_)
        return;
    bottomCheckPending_ = false;
    checkBottomPlayerFinishingState();
}

// --- taking the lead ---

void ControlPanel::checkCuopCai() {
    const State* state = getCurrentTarnState();
    if (state == nullptr)
        return;
    if (state->getRequiredCollection() == CardCollection::of(Card{LowestCard})) {
        controller()->resume();
        return;
    }
    const unsigned leader = state->getNextPlayerIndex();
    unsigned found = kNoPlayer;
    CardCollection sequence;
    for (unsigned step = 0; step < kPlayerCount && found == kNoPlayer; ++step) {
        const unsigned seat = (leader + step) % kPlayerCount;
        Generator(state->getCollection(seat))
            .findDoubleSequences(
                [&](const CardCollection& cards) {
                    if (found == kNoPlayer && !cards.empty()) {
                        found = seat;
                        sequence = cards;
                    }
                },
                find_optimized_tag{}, Generator::getDefaultDoubleSequencePredicate());
    }
    if (found == kNoPlayer || found == leader) {
        controller()->resume();
    } else if (found == 0 && userSeat_ != nullptr && userSeat_->isRegistered()) {
        // The user answers through the seat's two buttons.
        userSeat_->showUICuopCai();
    } else {
        cuopCai(found, sequence);
    }
}

void ControlPanel::cuopCai(unsigned seat, const CardCollection& cards) {
    if (auto* tarn = getTarnController()) {
        if (State* state = tarn->getCurrentState()) {
            state->setNextPlayerIndex(seat);
            if (seat != 0)
                state->setRequiredCollection(cards);
        }
    }
    controller()->resume();
}

void ControlPanel::khongCuopCai() {
    controller()->resume();
}

// --- profiles and money ---

void ControlPanel::refreshProfile() {
    for (auto seat = seats_.rbegin(); seat != seats_.rend(); ++seat) {
        const unsigned index = (*seat)->getPlayerIndex();
        if (index != 0 && gx::get<Data<DataKey::Money>>(index) <= 0) {
            generatePlayerProfiles();
            gx::set<Data<DataKey::Money>>(freshMoney(), index);
        }
    }
}

void ControlPanel::generatePlayerProfiles() {
    std::vector<PlayerProfile> pool(PlayerProfile::AllProfiles.begin(),
                                    PlayerProfile::AllProfiles.end());
    for (unsigned seat = kPlayerCount - 1; seat >= 1; --seat) {
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const std::size_t chosen = pick(stage::Random::engine());
        profiles_.at(seat) = pool[chosen];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
        gx::set<Data<DataKey::Money>>(freshMoney(), seat);
    }
}

void ControlPanel::assignProfiles() {
    STAGE_ASSERT(rankingRows_.size() == seats_.size());
    for (AiPlayer* seat : seats_) {
        if (seat->getPlayerIndex() != 0)
            seat->setProfile(profiles_.at(seat->getPlayerIndex()));
    }
    for (RankingRow* row : rankingRows_) {
        if (row->getPlayerIndex() != 0)
            row->setProfile(profiles_.at(row->getPlayerIndex()));
    }
}

void ControlPanel::updateUserProfile() {
    const auto& all = PlayerProfile::AllProfiles;
    const unsigned avatar = gx::get<Data<DataKey::AvatarIndex>>();
    const PlayerProfile user(all.at(std::min<std::size_t>(avatar, all.size() - 1)), "");
    profiles_.at(0) = user;
    for (AiPlayer* seat : seats_) {
        if (seat->getPlayerIndex() == 0)
            seat->setProfile(user);
    }
    for (RankingRow* row : rankingRows_) {
        if (row->getPlayerIndex() == 0)
            row->setProfile(user);
    }
    if (userSeat_ != nullptr && userSeat_->isRegistered() && userSeat_->getPlayerIndex() == 0)
        userSeat_->setProfile(user);
}

void ControlPanel::pairRankingWithPlayers() {
    for (std::size_t i = std::min(rankingRows_.size(), seats_.size()); i-- > 0;)
        rankingRows_[i]->setPlayerIndex(seats_[i]->getPlayerIndex());
}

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
    rankingBoard_->updatePoints(getMatchTotals(), deal);
}

// --- timing ---

float ControlPanel::speedFactors(unsigned button) {
    return table::SpeedFactors[button & 3u];
}

void ControlPanel::setSpeedMultiplier(const std::string& name, float value) {
    if (value == 1.0f) {
        speedMultipliers_.erase(name);
    } else {
        speedMultipliers_[name] = value;
    }
    updateComputationTime();
}

void ControlPanel::updateComputationTime() {
    double speed = 1.0;
    for (const auto& [name, multiplier] : speedMultipliers_)
        speed *= multiplier;
    const auto timing =
        computeSeatTiming(speed, static_cast<int>(gx::get<Data<DataKey::Difficulty>>()));
    // A countdown of 0 would restart forever.
    waitingTime_ = std::max(timing.waiting, table::MinimumWaitingMilliseconds);
    for (AiPlayer* seat : seats_) {
        seat->setWaitingDuration(waitingTime_);
        seat->setThinkingDuration(std::min(timing.thinking, waitingTime_));
    }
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

bool ControlPanel::isDelayedEvent(int id) {
    return id == kTurnToLeadEvent || id == kTurnToBeatEvent || id == kFinishedEvent;
}

bool ControlPanel::isSettlementEvent(int id) {
    return id == kFinishedEvent || id == kPointsChangedEvent;
}

// Hands over the front event alone, then what waited for it to be out.
void ControlPanel::deliverOne() {
    bool first = true;
    dispatcher().dispatchEvents([&first](const auto&) { return std::exchange(first, false); });
    runPendingBottomCheck();
}

void ControlPanel::paceEvents(std::int64_t elapsed) {
    auto& queue = dispatcher();
    const int id = queue.getNextEvent()->getId();
    if (!isDelayedEvent(id)) {
        while (queue.hasEvents() && !isDelayedEvent(queue.getNextEvent()->getId()))
            deliverOne();
        return;
    }
    // A countdown that runs out exactly stays running for one more frame:
    // the event goes once more than the waiting time has passed. (Taking 0
    // for "not started" would restart it there, forever at some frame times.)
    const auto key = static_cast<unsigned>(id);
    auto countdown = eventCountdowns_.find(key);
    if (countdown == eventCountdowns_.end()) {
        eventCountdowns_[key] = id == kTurnToLeadEvent ? waitingTime_ / 2 : waitingTime_;
        return;
    }
    countdown->second -= elapsed;
    if (countdown->second >= 0)
        return;
    eventCountdowns_.erase(countdown);
    // A finish opens its move's settlement, which is shown whole in this
    // frame; turns go one run at a time.
    const bool settling = id == kFinishedEvent;
    while (queue.hasEvents()) {
        const int next = queue.getNextEvent()->getId();
        const bool more =
            settling ? next != kTurnToLeadEvent && next != kTurnToBeatEvent : isDelayedEvent(next);
        if (!more)
            break;
        deliverOne();
    }
}

void ControlPanel::update(float seconds) {
    Node::update(seconds);
    const auto elapsed = static_cast<std::int64_t>(seconds * 1000);
    if (dispatcher().hasEvents()) {
        setVisible(true);
        paceEvents(elapsed);
    }
    runPendingBottomCheck();
    flushPendingSave();
    if (auto& scheduler = engine::core::ControllerManager::getInstance().getScheduler())
        scheduler->process(elapsed);
}

void ControlPanel::resetConfig() {
    userBound_ = true;
    updateButtonState();
}

// --- events ---

void ControlPanel::countUserFinish(PlayerRanking ranking) {
    const bool won = ranking == PlayerRanking::First || ranking == PlayerRanking::FirstFreezing;
    if (won) {
        gx::getAndSet<Data<DataKey::Wins>>([](unsigned& wins) { ++wins; });
    } else {
        gx::getAndSet<Data<DataKey::Losses>>([](unsigned& losses) { ++losses; });
    }
    ServiceLocator::getAnalytics()->trackGameEnd(modeName(pointMode_), difficultyText(),
                                                 static_cast<int>(ranking));
}

template <class Listener>
void ControlPanel::handleEvents() {
    auto& list = getListenerList();
    constexpr int Priority = -1;
    if constexpr (Listener::kId == kNewGameEvent) {
        list.addListener<Listener>(
            [this](unsigned, const Hands&) {
                updateButtonState();
                requestSave();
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
                requestSave();
                const bool onTwos = !previous.empty() && previous.twoCount() == previous.size() &&
                                    previous.size() <= 2;
                if (seat == 0 && onTwos && Checker::isBomb(played))
                    gx::getAndSet<Data<DataKey::ChoppedTwos>>([](unsigned& count) { ++count; });
            },
            Priority);
    } else if constexpr (Listener::kId == kPassEvent) {
        list.addListener<Listener>(
            [this](unsigned, const CardCollection&) {
                updateButtonState();
                requestSave();
            },
            Priority);
    } else if constexpr (Listener::kId == kFinishedEvent) {
        list.addListener<Listener>(
            [this](unsigned seat, PlayerRanking ranking, const CardCollection&) {
                queueBottomPlayerCheck();
                updateButtonState();
                if (seat == 0)
                    countUserFinish(ranking);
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
                controller()->pause();
                updateButtonState();
                requestSave();
            },
            Priority);
    } else if constexpr (Listener::kId == kStateSnapshotEvent) {
        list.addListener<Listener>(
            [this](const State&) {
                updateButtonState();
                queueBottomPlayerCheck();
            },
            Priority);
    }
}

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
    setTitle(bindButton_, !seats_.empty() && seats_[0]->isRegistered() ? "Bind" : "Unbind");
    setTitle(displayButton_, subpanel_ != nullptr && subpanel_->isVisible() ? "Hide" : "Show");
}

void ControlPanel::onBindButtonPressed() {
    playClick();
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
    playClick();
    const bool enable = debugButton_ == nullptr || debugButton_->getTitleText() == "Enable debug";
    for (AiPlayer* seat : seats_) {
        if (seat->isRegistered())
            seat->setDebugEnabled(enable);
    }
    setTitle(debugButton_, enable ? "Disable debug" : "Enable debug");
}

void ControlPanel::onControlButtonPressed() {
    playClick();
    if (controller()->isPaused()) {
        controller()->resume();
    } else {
        controller()->pause();
    }
    updateButtonState();
}

void ControlPanel::onUndoButtonPressed() {
    playClick();
    undo();
    save();
    updateButtonState();
}

void ControlPanel::onRedoButtonPressed() {
    playClick();
    redo();
    save();
    updateButtonState();
}

void ControlPanel::onStepButtonPressed() {
    playClick();
    step();
    updateButtonState();
}

void ControlPanel::onDisplayButtonPressed() {
    playClick();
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
        if (index >= 1 && index <= 3)
            EmotionUtils::showEmotionSprite(*emotions::Angry, seat->getEmotionContainer(),
                                            timing::EmotionDuration);
    }
}

void ControlPanel::onSpeedButtonPressed(unsigned button) {
    playClick();
    setSpeedMultiplier(ControlPanelSpeed, speedFactors(button));
    updateComputationTime();
    updateButtonState();
}

}  // namespace lanterra
