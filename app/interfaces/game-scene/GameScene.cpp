/*
 * Runs the card table screen, from loading its layout to turning the match's events into what is
 * shown. openScene() registers loaders carrying the chosen mode and opens the layout; creating the
 * scene installs a new controller, onNodeLoaded() joins seats, panel and menus, and the match
 * starts or loads once the scene transition is over. Listeners added in onEnter() and dropped in
 * onExit() drive newGame(), the special-play banner and gameOver(), which hands the ended deal to
 * ending_. The controller belongs to a global manager, so controller_ serves to tell whether the
 * installed match is still this scene's.
 */
#include "app/interfaces/game-scene/GameScene.h"

#include <algorithm>

#include "app/common/LanguageSwitcher.h"
#include "app/common/RunSettings.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/AnimationSpeed.h"
#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/components/PlayerProfile.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/Autoplayer.h"
#include "app/interfaces/game-scene/ControlPanel.h"
#include "app/interfaces/game-scene/HistoryPanel.h"
#include "app/interfaces/game-scene/InstantWinNotice.h"
#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/TableKeys.h"
#include "app/interfaces/game-scene/TableNavigation.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/SeatLoaders.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/interfaces/game-scene/table/PlayCardContainer.h"
#include "app/interfaces/home-scene/ExpandedMenu.h"
#include "app/services/AdsInterface.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneLoader.h"
#include "app/widgets/SceneUtils.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/StateEvents.h"
#include "gx/action/Sequence.h"
#include "gx/action/Spawn.h"
#include "gx/data/Data.h"
#include "gx/dialog/BackButtonComponent.h"
#include "gx/dialog/Dialog.h"
#include "gx/loader/NodeV3Loader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/core/actions/FadeIn.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/Hide.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/render/Sprite.h"
#include "platform/render/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {

using namespace engine::tarn;

// These specializations choose the loader type that SceneLoader builds on: the scene loads as a
// widget, the control panel as a plain node. They have to stand before SceneLoader is first
// instantiated for these classes, in registerLoaders() below.
template <>
struct SceneLoaderBase<GameScene> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<ControlPanel> {
    using type = gx::NodeV3Loader;
};

namespace {

// The name under which the play speed is set. Tapping fast play, the user's finish and a new deal
// all pass this same name; the factor is a separate value from the table constants.
constexpr const char* FastForward = "fast_forward";
constexpr const char* FourOfAKindFrame = "TuQuy.png";
constexpr const char* DoubleSequenceFrame = "Badoithong.png";
// The special-play banner settles here, relative to where the file puts it.
constexpr float SpecialRise = 10.0f;
// Seats sit above the table and below the table's buttons.
constexpr int SeatZOrder = 1;
// The table's file is laid out for this width; wider windows keep its
// right-hand buttons at the right edge and its middle in the middle.
constexpr float DesignWidth = 480.0f;
// These are child names in the layout, looked up by fitToWidth(). A name that matches no child is
// skipped silently, and a name put in both lists would be shifted twice.
const char* const RightEdgeNodes[] = {"settingButton", "menuButton", "fastPlayButton",
                                      "sortButton",    "hintButton", "historyButton"};
const char* const MiddleNodes[] = {"background",      "logo",           "deck",
                                   "specialPlace",    "gameOverSprite", "continueButton",
                                   "luckyStarButton", "gameOverButton", "replayButton"};
// Where the reason of an instant win stands, in shares of the scene: above
// the button to the next deal, over the blank lower half of the cards the
// top seat lays out, below the score board.
constexpr float InstantWinX = 0.5f;
constexpr float InstantWinY = 0.6f;
// Where the drop-down menu hangs from, in shares of the scene.
constexpr float MenuX = 0.99f;
constexpr float MenuY = 0.86f;

}  // namespace

using dialogs::setShown;

// Opening the node installs the new match at once, while the table being replaced may still be on
// screen. That is why onExit() and onEnterTransitionDidFinish() ask ownsController() first.
void GameScene::openScene(bool startNew, PointMode mode) {
    GameScene* root = openNode(startNew, mode);
    if (root == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    auto* scene = stage::Scene::create();
    scene->addChild(root);
    auto& director = stage::Director::getInstance();
    // The first scene of the run has nothing to fade from, so it starts directly.
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(stage::TransitionFade::create(table::SceneFadeTime, scene));
    }
}

// The loaders carry startNew and mode into the objects they create, so they are registered anew
// for each opening; a loader from an earlier opening would build the table with the old choice.
void GameScene::registerLoaders(stage::NodeLoaderLibrary& library, bool startNew, PointMode mode) {
    library.registerNodeLoader("GameScene", SceneLoader<GameScene>::loader(startNew, mode));
    library.registerNodeLoader("ControlPanel", SceneLoader<ControlPanel>::loader(mode));
    registerSeatLoaders(library, mode);
}

GameScene* GameScene::openNode(bool startNew, PointMode mode) {
    registerLoaders(stage::NodeLoaderLibrary::getInstance(), startNew, mode);
    // The cast gives null if the layout could not be opened or its root is not a GameScene;
    // openScene() checks for that.
    return dynamic_cast<GameScene*>(SceneUtils::getInstance().openNode(SceneFile));
}

GameScene* GameScene::create(bool startNew, PointMode mode) {
    auto* scene = stage::makeAutoreleased<GameScene>();
    scene->initWithParams(startNew, mode);
    return scene;
}

bool GameScene::initWithParams(bool startNew, PointMode mode) {
    Widget::init();
    auto& manager = engine::core::ControllerManager::getInstance();
    // The controller must be in place before the layout goes on loading children and before
    // start() or load() runs, since both work on the installed match.
    manager.setController(std::make_unique<TarnController>(mode));
    // The controller it replaced is gone: nobody will show its events.
    manager.getEventDispatcher()->clearEvents();
    // A borrowed pointer: the manager owns the controller. ownsController() compares this address
    // with the one the manager holds later.
    controller_ = manager.getController().get();
    startNew_ = startNew;
    pointMode_ = mode;
    addComponent(gx::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    return true;
}

GameScene::~GameScene() = default;

// Compares addresses without touching the controller behind controller_, so it also works after
// another table has replaced and destroyed it. Once onExit() has cleared controller_, the answer
// is false.
bool GameScene::ownsController() const {
    return controller_ != nullptr &&
           engine::core::ControllerManager::getInstance().getController().get() == controller_;
}

bool GameScene::onAssignCCBMemberVariable(stage::Ref*, const std::string& name, stage::Node* node) {
    // The two pictures are kept alive by the scene itself.
    if (name == "gameOverSprite" || name == "specialSprite") {
        auto* sprite = dynamic_cast<stage::Sprite*>(node);
        if (sprite == nullptr)
            STAGE_ASSERT_FAIL();
        (name == "gameOverSprite" ? gameOverSprite_ : specialSprite_) = sprite;
        // The name counts as handled even if the node is of another type; the pointer is then
        // null, and the banner methods test for that.
        return true;
    }
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(deck_), LANTERRA_MEMBER(rankingBoard_), LANTERRA_MEMBER(controlPanel_),
         LANTERRA_MEMBER(fastPlayButton_), LANTERRA_MEMBER(luckyStarButton_),
         LANTERRA_MEMBER(continueButton_), LANTERRA_MEMBER(replayButton_),
         LANTERRA_MEMBER(availableSpace_), LANTERRA_MEMBER(adsBackground_),
         LANTERRA_MEMBER(bettingLabel_), LANTERRA_MEMBER(bettingButton_),
         LANTERRA_MEMBER(gameOverButton_), LANTERRA_MEMBER(sortButton_),
         LANTERRA_MEMBER(hintButton_), LANTERRA_MEMBER(historyButton_),
         LANTERRA_MEMBER(logoGame_)});
}

bool GameScene::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    // The buttons of the layout name their handlers as text, so a new handler has to be added to
    // this list to be found.
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(GameScene::onBackButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onChangeButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onSettingButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onFastPlayButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onLuckyStarButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onContinueButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onReplayButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onBettingButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onGameOverButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onStatisticsButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onSortButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onHintButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onHistoryButtonPressed),
                                     LANTERRA_HANDLER(GameScene::onButtonMenuPressed)});
}

// A seat above 3 makes at() throw. The result is null for a seat whose layout did not open, or
// before createSeats() has run, so callers check it.
AiPlayer* GameScene::getPlayer(unsigned seat) const {
    const std::array<AiPlayer*, 4> players = {player0_, player1_, player2_, player3_};
    return players.at(seat);
}

// Each seat is laid out in a scene file of its own; they join the table in
// the full-screen space that the table's file keeps for them.
void GameScene::createSeats() {
    // Without the reserved space in the layout the seats join the scene itself.
    stage::Node* parent = availableSpace_ != nullptr ? static_cast<stage::Node*>(availableSpace_)
                                                     : static_cast<stage::Node*>(this);
    // Addresses of the members, so that the loop can fill them in an order other than their
    // numbering.
    AiPlayer** players[] = {&player0_, &player1_, &player2_, &player3_};
    // The user's own view of its seat joins last of the four: its place badge,
    // in the middle of the table, then lies over the cards the side seats show.
    for (const unsigned seat : {1u, 2u, 3u, 0u}) {
        *players[seat] = openAiPlayer(seat, pointMode_);
        if (*players[seat] != nullptr)
            parent->addChild(*players[seat], SeatZOrder);
    }
    // The user's seat has two nodes: player0_, opened like the other seats, and this view of the
    // user's own.
    userController_ = openUserPlayer(pointMode_);
    if (userController_ != nullptr)
        parent->addChild(userController_, SeatZOrder);
}

// In a window 640 wide, 160 more than the design, right-edge nodes move by 160 and middle nodes by
// 80; at 480 nothing moves. The shift is added to the current position, so a second call would
// move the nodes again.
void GameScene::fitToWidth(float width) {
    const float extra = width - DesignWidth;
    auto shift = [this](const char* name, float dx) {
        if (stage::Node* node = getChildByName(name))
            node->setPositionX(node->getPositionX() + dx);
    };
    for (const char* name : RightEdgeNodes)
        shift(name, extra);
    for (const char* name : MiddleNodes)
        shift(name, extra / 2);
}

// The order matters: the size is set before nodes are shifted and the seats' space is stretched,
// and the seats are created before the control panel receives them. Seats that did not open are
// left out of the panel.
void GameScene::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    const stage::Size size = stage::Director::getInstance().getWinSize();
    setContentSize(size);
    fitToWidth(size.width);
    if (availableSpace_ != nullptr)
        availableSpace_->setContentSize(size);
    createSeats();
    if (controlPanel_ != nullptr) {
        controlPanel_->setDeck(deck_);
        controlPanel_->setUser(userController_);
        for (unsigned seat = 0; seat < 4; ++seat) {
            if (AiPlayer* player = getPlayer(seat))
                controlPanel_->addPlayer(player);
        }
        controlPanel_->setRankingBoard(rankingBoard_);
        if (rankingBoard_ != nullptr) {
            for (unsigned row = 0; row < 4; ++row)
                controlPanel_->addRankingRow(rankingBoard_->getRow(row));
        }
    }
    // Hidden until there is something to act on: newGame() brings up the sort, hint and history
    // buttons, and ending_ those that belong to the end of a deal.
    for (stage::Node* node :
         {static_cast<stage::Node*>(luckyStarButton_), static_cast<stage::Node*>(fastPlayButton_),
          static_cast<stage::Node*>(continueButton_), static_cast<stage::Node*>(gameOverButton_),
          static_cast<stage::Node*>(replayButton_), static_cast<stage::Node*>(sortButton_),
          static_cast<stage::Node*>(hintButton_), static_cast<stage::Node*>(historyButton_),
          static_cast<stage::Node*>(userController_)})
        setShown(node, false);
    auto* instantWin = InstantWinNotice::create();
    instantWin->setPositionNormalized({InstantWinX, InstantWinY});
    // One level above the seats, so their cards do not cover the notice.
    addChild(instantWin, SeatZOrder + 1);
    createKeysAndHistory();
    expandedMenu_ = ExpandedMenu::createNode();
    if (expandedMenu_) {
        expandedMenu_->setShowAdsWhenClosed(false);
        // The top right corner is the anchor, so the menu hangs down and to the left of its point:
        // in a scene of 480 by 800 that is x 475.2, y 688.
        expandedMenu_->setAnchorPoint({1.0f, 1.0f});
        expandedMenu_->setPositionNormalized({MenuX, MenuY});
        addChild(expandedMenu_.get(), gx::dialog::Dialog::ContainerLocalZOrder);
    }
    // The points mode shows the ranking board instead, see resume().
    if (pointMode_ == PointMode::Score)
        setShown(logoGame_, false);
    // Level 0 means no autoplay; above it the autoplayer joins as a child and so lives as long as
    // the scene.
    if (RunSettings::getInstance().getAutoplayLevel() > 0) {
        autoplayer_ = Autoplayer::create(this, RunSettings::getInstance().getAutoplayLevel());
        addChild(autoplayer_);
    }
}

// enterTable() is paired with leaveTable() in onExit(). The listeners are added here, before
// onEnterTransitionDidFinish() starts the match, so that its first events find them.
void GameScene::onEnter() {
    Widget::onEnter();
    AnimationSpeed::enterTable();
    resume();
    ServiceLocator::getAnalytics()->trackScreen("Game scene");
    registerEvents();
}

// Sets visibility from the current mode and state instead of relying on what was shown before,
// because it can run again after a pause. The stake is read anew for the same reason, and the
// game-over picture stays as long as the user is out of chips.
void GameScene::resume() {
    Widget::resume();
    setShown(bettingLabel_, pointMode_ == PointMode::Casino);
    // Stakes belong to the chips mode.
    setShown(bettingButton_, pointMode_ == PointMode::Casino);
    setShown(gameOverSprite_.get(), ending_.isOutOfChips());
    setShown(rankingBoard_, pointMode_ == PointMode::Score);
    if (pointMode_ == PointMode::Casino && bettingLabel_ != nullptr)
        bettingLabel_->setString(formatMoney(currentStake(), false));
}

// The match waits for the end of the fade, so no deal runs behind it. If another table has
// installed its match by then, starting here would act on that one.
void GameScene::onEnterTransitionDidFinish() {
    Widget::onEnterTransitionDidFinish();
    if (!ownsController())
        return;
    if (startNew_) {
        start();
    } else {
        load();
    }
}

void GameScene::pause() {
    Widget::pause();
    ServiceLocator::getAds()->hideBannerAd();
}

// Takes down what this scene installed, but leaves the manager alone when the match there belongs
// to another table. In that case resetting it would end the new match and drop its events.
void GameScene::onExit() {
    Widget::onExit();
    AnimationSpeed::leaveTable();
    ServiceLocator::getAds()->hideBannerAd();
    unscheduleUpdate();
    // A table opened in place of this one has installed its own match.
    if (ownsController()) {
        auto& manager = engine::core::ControllerManager::getInstance();
        // The controller goes first and the queue is emptied after it, so no events of the ended
        // match are left for the next table to show.
        manager.resetController();
        manager.getEventDispatcher()->clearEvents();
    }
    // Cleared only after the ownership check above, which needs the pointer.
    controller_ = nullptr;
    unregisterEvents();
}

void GameScene::start() {
    if (controlPanel_ != nullptr)
        controlPanel_->start();
}

// If no saved match can be loaded, a new one starts. The notice appears only when the preferences
// report a refused game for this mode, and it comes after the new match has been started.
void GameScene::load() {
    if (controlPanel_ != nullptr && !controlPanel_->load()) {
        start();
        if (Preferences::getInstance().takeRefusedGame(pointMode_))
            navigation::showNotice("info_dialog_saved_game_unresumable");
    }
}

void GameScene::restart() {
    if (controlPanel_ != nullptr)
        controlPanel_->restart();
}

// Refreshes the label with the chosen stake, not with the user's chips.
void GameScene::updateMoney() {
    if (bettingLabel_ != nullptr)
        bettingLabel_->setString(formatMoney(currentStake(), false));
}

// An index outside the table, such as -1 or one equal to its size, falls back to the default goal.
// DealEnding::show() uses the result to decide whether a match is over.
int GameScene::getGoalScore(int goalIndex) {
    if (goalIndex < 0 || goalIndex >= static_cast<int>(table::GoalScores.size()))
        return table::DefaultGoalScore;
    return table::GoalScores[goalIndex];
}

// --- buttons ---

void GameScene::onBackButtonPressed() {
    dialogs::playClickSound();
    navigation::openHomeScene();
}

void GameScene::onChangeButtonPressed() {
    dialogs::playClickSound();
}

void GameScene::onSettingButtonPressed() {
    dialogs::playClickSound();
    navigation::openSettingsDialog();
}

// One tap is enough, so the button hides itself; newGame() sets the deal speed again under the
// same name.
void GameScene::onFastPlayButtonPressed() {
    dialogs::playClickSound();
    if (controlPanel_ != nullptr)
        controlPanel_->setSpeedMultiplier(FastForward, table::FastForward);
    setShown(fastPlayButton_, false);
}

void GameScene::onLuckyStarButtonPressed() {
    ending_.onLuckyStarPressed();
}

void GameScene::onContinueButtonPressed() {
    ending_.onContinuePressed();
}

void GameScene::onReplayButtonPressed() {
    ending_.onReplayPressed();
}

void GameScene::onBettingButtonPressed() {
    dialogs::playClickSound();
    navigation::openBettingDialog();
}

void GameScene::onGameOverButtonPressed() {
    dialogs::playClickSound();
    navigation::openHomeScene();
}

void GameScene::onStatisticsButtonPressed() {
    dialogs::playClickSound();
    navigation::openStatisticsDialog();
}

void GameScene::onSortButtonPressed() {
    if (userController_ != nullptr)
        userController_->sortCards();
}

void GameScene::onHintButtonPressed() {
    dialogs::playClickSound();
    if (tableKeys_ != nullptr)
        tableKeys_->hint();
}

void GameScene::onHistoryButtonPressed() {
    dialogs::playClickSound();
    if (historyPanel_ != nullptr)
        historyPanel_->toggle();
}

// Counts deals with a hint, not hints: three hints in one deal add 1. newGame() clears hinted_,
// also for a deal taken up from a snapshot.
void GameScene::countHint() {
    if (hinted_)
        return;
    hinted_ = true;
    gx::getAndSet<Data<DataKey::HintedDeals>>([](unsigned& deals) { ++deals; });
}

void GameScene::createKeysAndHistory() {
    tableKeys_ = TableKeys::create(this);
    addChild(tableKeys_);
    historyPanel_ = HistoryPanel::create([this](unsigned seat) {
        // Seat 0 is given no player on purpose, so it gets the text for the user. The tests run
        // from left to right, so neither a missing player nor a missing profile is dereferenced;
        // those cases and an empty name take the same text. Looking the language up inside the
        // callback gives the one current at that moment.
        const AiPlayer* player = seat == 0 ? nullptr : getPlayer(seat);
        const bool named =
            player != nullptr && player->getProfile() && !player->getProfile()->getName().empty();
        auto& languages = LanguageSwitcher::getInstance();
        return languages.getText(
            languages.getCurrentLanguage(),
            named ? getMultilingualNameKey(*player->getProfile()) : "player_name_me");
    });
    addChild(historyPanel_);
}

void GameScene::showHandButtons(bool shown) {
    setShown(sortButton_, shown);
    setShown(hintButton_, shown);
}

void GameScene::onButtonMenuPressed() {
    dialogs::playClickSound();
    ServiceLocator::getAnalytics()->trackEvent("Home scene", "Menu button", "", -1);
    if (!expandedMenu_)
        return;
    if (expandedMenu_->isShowed()) {
        expandedMenu_->hideMenu();
    } else {
        expandedMenu_->showMenu();
    }
}

// --- events ---

void GameScene::newGame() {
    // Brings the table to the state at the start of a deal, for a fresh deal as well as for a
    // snapshot. What the last ending left is hidden, the hand buttons come back, and the flags of
    // hinted_ and ending_ are cleared, so anything specific to a restored deal has to be applied
    // after this call.
    if (controlPanel_ != nullptr)
        controlPanel_->setSpeedMultiplier(FastForward, table::DealSpeed);
    for (stage::Node* node :
         {static_cast<stage::Node*>(gameOverButton_), static_cast<stage::Node*>(continueButton_),
          static_cast<stage::Node*>(luckyStarButton_), static_cast<stage::Node*>(replayButton_),
          static_cast<stage::Node*>(gameOverSprite_.get()),
          static_cast<stage::Node*>(specialSprite_.get())})
        setShown(node, false);
    showHandButtons(true);
    setShown(historyButton_, true);
    hinted_ = false;
    if (tableKeys_ != nullptr)
        tableKeys_->onNewDeal();
    ending_.reset();
}

// Reached from the game-over event and from a snapshot of an ended deal. The controller is paused
// before the ending is shown; controller_ is null once the scene has been left.
void GameScene::gameOver() {
    if (controller_ != nullptr)
        controller_->pause();
    setShown(fastPlayButton_, false);
    ending_.show();
}

void GameScene::showSpecialPlay(const CardCollection& played) {
    const char* frame = nullptr;
    if (Checker::isFourOfAKind(played)) {
        frame = FourOfAKindFrame;
    } else if (Checker::is3DoiThong(played)) {
        frame = DoubleSequenceFrame;
    }
    stage::Sprite* sprite = specialSprite_.get();
    // A play of another kind leaves a banner already showing untouched; it goes at the next turn
    // to lead.
    if (frame == nullptr || sprite == nullptr)
        return;
    // A fade-out may still be running, and its final Hide would make the new banner vanish.
    // Position and opacity are also set back, because the last showing ended 10 higher and opaque
    // or partly faded.
    sprite->stopAllActions();
    sprite->setSpriteFrame(frame);
    sprite->setPosition(0, 0);
    sprite->setVisible(true);
    sprite->setOpacity(0);
    sprite->runAction(gx::Spawn::create()
                          ->with(stage::FadeIn::create(table::SpecialFadeIn))
                          ->with(stage::MoveTo::create(table::SpecialMove, {0, SpecialRise})));
}

// Called on a turn to lead. The running fade-in is stopped first, as both actions would otherwise
// work on the opacity. Hide comes last, because the check above goes by visibility and not
// opacity: a banner merely faded to 0 would still count as shown.
void GameScene::fadeOutSpecialPlay() {
    stage::Sprite* sprite = specialSprite_.get();
    if (sprite == nullptr || !sprite->isVisible())
        return;
    sprite->stopAllActions();
    sprite->runAction(gx::Sequence::create()
                          ->then(stage::FadeOut::create(table::SpecialFadeOut))
                          ->then(stage::Hide::create()));
}

// With the user's cards gone, sorting and hints have no use and the other seats play on at the
// fast speed. Used for the finish as it happens and for a snapshot in which seat 0 is already out.
void GameScene::afterSeatZeroFinished() {
    if (controlPanel_ != nullptr)
        controlPanel_->setSpeedMultiplier(FastForward, table::FastForward);
    showHandButtons(false);
}

template <class Listener>
void GameScene::handleEvents() {
    // The branch is chosen at compile time because listeners take callbacks with different
    // parameters; the branches not chosen are never instantiated, so a lambda need only fit its
    // own listener. A listener whose id has no branch here compiles but adds nothing.
    auto& list = getListenerList();
    if constexpr (Listener::kId == kNewGameEvent) {
        list.addListener<Listener>([this](unsigned, const Hands&) { newGame(); }, 0);
    } else if constexpr (Listener::kId == kTurnToLeadEvent) {
        list.addListener<Listener>(
            [this](unsigned, const CardCollection&) { fadeOutSpecialPlay(); }, 0);
    } else if constexpr (Listener::kId == kPlayEvent) {
        list.addListener<Listener>(
            [this](unsigned, const CardCollection&, const CardCollection& played,
                   const CardCollection&, bool) { showSpecialPlay(played); },
            0);
    } else if constexpr (Listener::kId == kFinishedEvent) {
        list.addListener<Listener>(
            [this](unsigned seat, PlayerRanking, const CardCollection&) {
                // Finishes of the other seats change neither the speed nor the buttons.
                if (userController_ == nullptr || seat != userController_->getPlayerIndex())
                    return;
                afterSeatZeroFinished();
            },
            0);
    } else if constexpr (Listener::kId == kGameOverEvent) {
        list.addListener<Listener>(
            [this] {
                // The star is spent before the ending appears, so that one bought during the
                // ending is not wiped and lasts to the end of the next deal.
                ending_.spendLuckyStar();
                gameOver();
            },
            0);
    } else if constexpr (Listener::kId == kStateSnapshotEvent) {
        list.addListener<Listener>(
            [this](const State& state) {
                // The reset comes first; the cases below then adjust it, since newGame() shows the
                // hand buttons and clears the ending.
                newGame();
                // A deal restored after its end shows its ending again, but spends no star: one
                // bought after that deal still stands for the next.
                if (state.isOver()) {
                    showHandButtons(false);
                    gameOver();
                    return;
                }
                // The finish of seat 0 lies before the snapshot and will not come as an event, so
                // its effects are applied here.
                if (state.isFinished(0)) {
                    afterSeatZeroFinished();
                } else {
                    setShown(fastPlayButton_, false);
                    showHandButtons(true);
                }
            },
            0);
    }
}

// Has to stay paired with unregisterEvents(): onEnter() adds the listeners and onExit() clears
// them. A new branch in handleEvents() takes effect only when its listener is also listed here.
void GameScene::registerEvents() {
    handleEvents<NewGameListener>();
    handleEvents<TurnToLeadListener>();
    handleEvents<PlayListener>();
    handleEvents<FinishedListener>();
    handleEvents<GameOverListener>();
    handleEvents<StateSnapshotListener>();
    registered_ = true;
}

void GameScene::unregisterEvents() {
    // Empties the scene's whole listener list, so a listener added to it elsewhere goes as well.
    getListenerList().clear();
    registered_ = false;
}

}  // namespace lanterra
