/*
 * Runs the home screen: it shows the balance, stars and rank, rotates the promotion button and
 * leads to the two game modes. The scene file fills in the widgets, onNodeLoaded() arranges them,
 * and onEnter() refreshes the figures. Once the transition has finished, the banner, the daily
 * reward and the rating prompt follow. After that, a data observer updates the money label and
 * play buttons as values are written, and resume() catches up after a pause. Both play buttons
 * first check for an unfinished game and ask before giving it up.
 */
#include "app/interfaces/home-scene/HomeScene.h"

#include <algorithm>
#include <cstdio>

#include "app/common/LanguageSwitcher.h"
#include "app/common/dialogs/AppRateManager.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DailyRewardManager.h"
#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/components/Preferences.h"
#include "app/interfaces/home-scene/ExpandedMenu.h"
#include "app/interfaces/home-scene/HomeLinks.h"
#include "app/interfaces/home-scene/HomeNavigation.h"
#include "app/interfaces/home-scene/LightSweep.h"
#include "app/interfaces/home-scene/layer/notices/DailyRewardDialog.h"
#include "app/interfaces/home-scene/layer/notices/FreeChips.h"
#include "app/services/AdsInterface.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/PlatformAgent.h"
#include "app/services/ServiceLocator.h"
#include "app/services/config/Config.h"
#include "app/services/config/WebService.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "gx/dialog/BackButtonComponent.h"
#include "gx/dialog/Dialog.h"
#include "gx/dialog/DialogManager.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerCustom.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

using engine::tarn::PointMode;

constexpr const char* PromotionTurnKey = "home_promotion_turn";
constexpr int LinkActionTag = 1;

void track(const char* action) {
    ServiceLocator::getAnalytics()->trackEvent("Home scene", action, "", -1);
}

long long currentStake() {
    const auto stakes = getBettingMoneys();
    const unsigned index = gx::get<Data<DataKey::BettingIndex>>();
    // An index past the end falls back to the last stake: with five stakes, an index of 9 picks
    // number 4. The list must not be empty, as size() - 1 would wrap round.
    return stakes[std::min<std::size_t>(index, stakes.size() - 1)];
}

void showPicture(stage::Sprite* sprite, const std::string& frame) {
    if (sprite == nullptr)
        return;
    // A missing frame is logged and the sprite keeps the picture it has.
    if (stage::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) == nullptr)
        stage::Log::write(stage::LogLevel::Warning, "home", "no sprite frame " + frame);
    else
        sprite->setSpriteFrame(frame);
}

}  // namespace

void HomeScene::openScene() {
    // Built before the running scene is touched, so a failure leaves the player where they were.
    HomeScene* home = createNode();
    if (home == nullptr)
        return;
    auto* scene = stage::Scene::create();
    scene->addChild(home);
    auto& director = stage::Director::getInstance();
    // The first scene of the run has nothing to fade from and starts directly.
    if (director.getRunningScene() == nullptr)
        director.runWithScene(scene);
    else
        director.replaceScene(stage::TransitionFade::create(FadeSeconds, scene, {0, 0, 0}));
}

HomeScene* HomeScene::create() {
    auto* home = stage::makeAutoreleased<HomeScene>();
    home->init();
    return home;
}

// Unlike create(), which gives a bare node, this goes through the scene file and so yields a
// screen with its widgets bound.
HomeScene* HomeScene::createNode() {
    auto* home = dynamic_cast<HomeScene*>(SceneUtils::getInstance().openNode(SceneFile));
    if (home == nullptr)
        stage::Log::write(stage::LogLevel::Error, "home", "the home screen cannot be built");
    return home;
}

bool HomeScene::init() {
    if (!stage::Layout::init())
        return false;
    // The back button asks before leaving the game.
    addComponent(gx::BackButtonComponent::create([] {
        dialogs::playClickSound();
        HomeNavigation::openExitQuestion();
    }));
    // The callback captures this, so the screen owns the observer and the two end together.
    observer_ = std::make_unique<gx::DataHandler>(gx::DataHandler::LowestPriority);
    observer_->setCallback(gx::DataHandler::Setter(
        [this](unsigned id, const std::string& key, const std::string& value) {
            onDataWritten(id, key, value);
        }));
    waitingDialog_ = HomeNavigation::createWaitingDialog();
    return true;
}

void HomeScene::onDataWritten(unsigned id, const std::string& key, const std::string& value) {
    // The new value is parsed from the notification itself and not read back. Money is stored
    // under several possible keys, and only a write to entry 0, the one on the label, counts here.
    if (id == toId(DataKey::InterfaceLanguage)) {
        updateButtonPlay(Data<DataKey::InterfaceLanguage>::Traits::load(value));
    } else if (id == toId(DataKey::Money) && key == Data<DataKey::Money>::Format::createKey(0u)) {
        updateMoneyLabel(Data<DataKey::Money>::Traits::load(value));
    }
}

bool HomeScene::onAssignCCBMemberVariable(stage::Ref*, const std::string& name, stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(moneyLabel_), LANTERRA_MEMBER(txtTotalStar_), LANTERRA_MEMBER(iconVIP_),
         LANTERRA_MEMBER(backgroundSprite_), LANTERRA_MEMBER(buttonPlayScore_),
         LANTERRA_MEMBER(buttonPlayCasino_), LANTERRA_MEMBER(freeChipButton_),
         LANTERRA_MEMBER(crossPromotionBtn_), LANTERRA_MEMBER(socialButton_),
         LANTERRA_MEMBER(nodeCenter_), LANTERRA_MEMBER(nodeChip_), LANTERRA_MEMBER(nodeScore_),
         LANTERRA_MEMBER(layerChip_), LANTERRA_MEMBER(layerVip_)});
}

bool HomeScene::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(HomeScene::onPlayScoreButtonPressed),
                                     LANTERRA_HANDLER(HomeScene::onPlayCasinoButtonPressed),
                                     LANTERRA_HANDLER(HomeScene::onFreeChipButtonPressed),
                                     LANTERRA_HANDLER(HomeScene::onRateButtonPressed),
                                     LANTERRA_HANDLER(HomeScene::onMoreGamesButtonPressed),
                                     LANTERRA_HANDLER(HomeScene::onFacebookPageButtonPressed),
                                     LANTERRA_HANDLER(HomeScene::onButtonMenuPressed),
                                     LANTERRA_HANDLER(HomeScene::onPromotionButtonPressed)});
}

// Widgets are bound by now, but a scene file may lack some of them, so each is tested before use.
void HomeScene::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    const stage::Size window = stage::Director::getInstance().getWinSize();
    setAnchorPoint({0, 0});
    setPosition({0, 0});
    setContentSize(window);
    if (backgroundSprite_ != nullptr) {
        // The larger ratio makes the picture cover the window. For a window of 1280 by 720 and a
        // picture of 1000 by 500, the ratios are 1.28 and 1.44; at 1.44 the picture measures 1440
        // by 720 and overlaps at the sides. The size test below avoids dividing by zero.
        const stage::Size picture = backgroundSprite_->getContentSize();
        if (picture.width > 0 && picture.height > 0)
            backgroundSprite_->setScale(
                std::max(window.width / picture.width, window.height / picture.height));
    }
    if (socialButton_ != nullptr)
        socialButton_->setVisible(!HomeLinks::socialPage().empty());
    // The queue must be filled first, because preparing the button takes its first id. The timer
    // then repeats only the second step, one promotion per turn.
    prepareCrossPromotionQueue();
    prepareCrossPromotionButton();
    schedule([this](float) { prepareCrossPromotionButton(); }, PromotionTurnSeconds,
             PromotionTurnKey);
    if (freeChipButton_ != nullptr)
        freeChipButton_->setVisible(true);
    LightSweep::attach(buttonPlayScore_);
    LightSweep::attach(buttonPlayCasino_);
    menu_ = ExpandedMenu::createNode();
    if (menu_) {
        menu_->setShowAdsWhenClosed(true);
        // With the top right corner as anchor, scaling the height from 0 to 1 unfolds the menu
        // downwards from a fixed top edge.
        menu_->setAnchorPoint({1.0f, 1.0f});
        menu_->setPositionNormalized({MenuX, MenuY});
        addChild(menu_.get(), gx::dialog::Dialog::ContainerLocalZOrder);
    }
    // Sets the first captions; later language changes arrive through onDataWritten().
    updateButtonPlay(LanguageSwitcher::getInstance().getCurrentLanguage());
}

void HomeScene::onEnter() {
    stage::Layout::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Home scene");
    ServiceLocator::getAudio()->playBackgroundMusic(BackgroundMusic::Main);
    updateMoneyLabel();
    updateVipIcon();
    auto* dispatcher = stage::Director::getInstance().getEventDispatcher();
    // onExit() empties the list, so each new entry registers the listener again, and just once.
    if (listeners_.empty()) {
        // A promotion whose picture just arrived can join the rotation.
        listeners_.push_back(gx::make_unique_listener(dispatcher->addCustomEventListener(
            WebService::PromoteImageDoneEvent,
            [this](stage::EventCustom*) { prepareCrossPromotionQueue(); })));
    }
}

void HomeScene::onEnterTransitionDidFinish() {
    stage::Layout::onEnterTransitionDidFinish();
    ServiceLocator::getAds()->showBannerAd();
    // The rating prompt waits for the daily reward to be dealt with, rather
    // than stacking a second question on top of it.
    DailyRewardManager::getInstance().setDialogOpener([] {
        if (auto* dialog = DailyRewardDialog::openNode()) {
            dialog->addDialogDidHideCallback(
                [](gx::dialog::Dialog*) { HomeNavigation::tryShowRatingPrompt(); }, 0);
            dialog->show(gx::dialog::Dialog::TopLevel);
        }
    });
    // Run as an action, so the dialogs open after this callback has returned and not from within
    // it.
    runAction(gx::Sequence::create()->then([] {
        auto& reward = DailyRewardManager::getInstance();
        // Asked before tryShow(), since showing the reward may change the answer. When the reward
        // goes first, its closing callback brings up the rating prompt instead.
        const bool rewardFirst = reward.canShow();
        reward.tryShow();
        if (!rewardFirst)
            HomeNavigation::tryShowRatingPrompt();
        // Told above the reward, so it is read first.
        auto& preferences = Preferences::getInstance();
        // The single | is deliberate: both calls must run. With || a refused casino game would
        // leave the score game's refusal untaken. One message serves for both.
        if (preferences.takeRefusedGame(PointMode::Casino) |
            preferences.takeRefusedGame(PointMode::Score))
            HomeNavigation::inform("info_dialog_saved_game_unresumable", {},
                                   {{"info_dialog_ok", nullptr}});
    }));
    // The chain ends at a scale of 1, whatever scale the scene file gave the buttons.
    for (stage::Button* button : {buttonPlayScore_, buttonPlayCasino_}) {
        if (button == nullptr)
            continue;
        // A turn about the vertical axis, drawn flat: the face narrows to its
        // back and widens again.
        button->runAction(gx::Sequence::create()
                              ->then(stage::ScaleTo::create(FlipSeconds / 2, -1.0f, 1.0f))
                              ->then(stage::ScaleTo::create(FlipSeconds / 2, 1.0f, 1.0f))
                              ->then(stage::ScaleTo::create(BounceSeconds, BounceScale))
                              ->then(stage::ScaleTo::create(BounceSeconds, 1.0f)));
    }
}

void HomeScene::onExit() {
    ServiceLocator::getAds()->hideBannerAd();
    // Only this screen's reference goes; a free-chips request still under way holds its own.
    waitingDialog_ = nullptr;
    listeners_.clear();
    stage::Layout::onExit();
}

void HomeScene::updateMoneyLabel() {
    updateMoneyLabel(gx::get<Data<DataKey::Money>>(0u));
}

// Takes the amount as an argument so that the observer can pass on the value just written, without
// reading the store.
void HomeScene::updateMoneyLabel(long long money) {
    if (moneyLabel_ != nullptr)
        moneyLabel_->setString(formatMoney(money, false));
}

void HomeScene::updateVipIcon() {
    const int stars = gx::get<Data<DataKey::Stars>>();
    if (txtTotalStar_ != nullptr)
        txtTotalStar_->setString(std::to_string(stars));
    updateVipIcon(HomeNavigation::vipRank(stars));
}

void HomeScene::updateVipIcon(int rank) {
    // The clamp keeps the name to a single digit: rank 12 shows vip9.png, a negative rank
    // vip0.png. That makes eight characters and the terminator, well within the buffer.
    char frame[16];
    std::snprintf(frame, sizeof frame, "vip%d.png", std::clamp(rank, 0, 9));
    showPicture(iconVIP_, frame);
}

void HomeScene::updateButtonPlay(Language language) {
    // The language is part of the picture's name: a code of "en" gives btn-score-mode-en.png.
    const std::string code = getLanguageCode(language);
    if (buttonPlayScore_ != nullptr)
        buttonPlayScore_->loadTextureNormal("btn-score-mode-" + code + ".png",
                                            stage::Widget::TextureResType::Plist);
    if (buttonPlayCasino_ != nullptr)
        buttonPlayCasino_->loadTextureNormal("btn-chip-mode-" + code + ".png",
                                             stage::Widget::TextureResType::Plist);
}

// Dialogs pause this screen, and the balance, stars or language may have changed while one was up.
void HomeScene::resume() {
    stage::Layout::resume();
    updateMoneyLabel();
    updateVipIcon();
    updateButtonPlay(LanguageSwitcher::getInstance().getCurrentLanguage());
}

void HomeScene::onPlayScoreButtonPressed() {
    dialogs::playClickSound();
    track("Score button");
    // Each press starts a new question. The flag makes sure that only one of its answers takes
    // effect, even if a button is tapped twice before the dialog has gone.
    handled_ = false;
    if (!Preferences::getInstance().hasSavedGame(PointMode::Score)) {
        newScoreGame();
        return;
    }
    HomeNavigation::inform("info_dialog_ask_for_resume", {},
                           {{"info_dialog_yes",
                             [this] {
                                 // exchange() returns the old value: the first tap sees false and
                                 // opens the table, a second sees true and stops.
                                 if (std::exchange(handled_, true))
                                     return;
                                 HomeNavigation::openTable(PointMode::Score, true);
                             }},
                            {"info_dialog_no", [this] {
                                 // The flag is not set here because newScoreGame() sets it itself.
                                 if (!handled_)
                                     newScoreGame();
                             }}});
}

void HomeScene::newScoreGame() {
    handled_ = true;
    Preferences::getInstance().clearSavedGame(PointMode::Score);
    gx::set<Data<DataKey::LuckyStar>>(false);
    // Closes the resume question, if that is how we got here, before the score dialog opens.
    if (auto* top = gx::dialog::DialogManager::getInstance().getTopDialog())
        top->hide();
    HomeNavigation::openChooseScore();
}

void HomeScene::onPlayCasinoButtonPressed() {
    dialogs::playClickSound();
    track("Casino button");
    // The running flag decides here, not a saved game, so a casino game that left no save still
    // has to be settled.
    if (!gx::get<Data<DataKey::CasinoGameRunning>>()) {
        newCasinoGame();
        return;
    }
    // This amount is only for the text. abandonCasinoGame() works it out again, so the two
    // formulas must stay the same.
    const long long penalty = AbandonPenaltyStakes * currentStake();
    HomeNavigation::inform("info_dialog_abort_game", {formatMoney(penalty, false)},
                           {{"info_dialog_yes",
                             [this] {
                                 // The penalty comes off first, because newCasinoGame() looks at
                                 // the balance to choose between the stakes and the money dialog.
                                 abandonCasinoGame();
                                 newCasinoGame();
                             }},
                            {"info_dialog_no", [] {
                                 // Declining returns to the casino table. Without a saved game to
                                 // resume, the table starts a new one.
                                 HomeNavigation::openTable(
                                     PointMode::Casino,
                                     Preferences::getInstance().hasSavedGame(PointMode::Casino));
                             }}});
}

void HomeScene::abandonCasinoGame() {
    const long long penalty = AbandonPenaltyStakes * currentStake();
    // Together, or a kill in between would charge the penalty again.
    Preferences::current().writeTogether([penalty] {
        // The balance stops at zero: a penalty of 3000 on 2000 chips leaves 0.
        gx::getAndSet<Data<DataKey::Money>>(
            [penalty](long long& money) { money = std::max(0LL, addChips(money, -penalty)); }, 0u);
        gx::set<Data<DataKey::CasinoGameRunning>>(false);
    });
    // Takes the question down before the caller opens the next dialog.
    if (auto* top = gx::dialog::DialogManager::getInstance().getTopDialog())
        top->hide();
}

void HomeScene::newCasinoGame() {
    gx::set<Data<DataKey::LuckyStar>>(false);
    HomeNavigation::openStakes();
}

void HomeScene::onFreeChipButtonPressed() {
    dialogs::playClickSound();
    track("Free chip button");
    // The callback holds its own reference, so the indicator outlives this screen's if the player
    // leaves while the advertisement loads.
    stage::RefPtr<gx::dialog::Dialog> waiting = waitingDialog_;
    FreeChips::offer([waiting](bool shown) {
        if (!waiting)
            return;
        if (shown)
            waiting->show(gx::dialog::Dialog::TopLevel);
        else
            waiting->hide();
    });
}

void HomeScene::onRateButtonPressed() {
    dialogs::playClickSound();
    track("Rate button");
    openLater(AppRateManager::getInstance().getStoreUrl());
}

void HomeScene::onMoreGamesButtonPressed() {
    dialogs::playClickSound();
    track("More games button");
    openLater(HomeLinks::moreGames());
}

void HomeScene::onFacebookPageButtonPressed() {
    dialogs::playClickSound();
    track("Facebook button");
    // A link is already waiting to open, so a second tap adds nothing. The tag is shared by all
    // links sent through openLater().
    if (getActionByTag(LinkActionTag) != nullptr)
        return;
    openLater(HomeLinks::socialPage());
}

void HomeScene::openLater(const std::string& url) {
    // The address is copied into the action, since the caller's string does not last until the
    // delay is over.
    auto* action = gx::Sequence::create()->delay(LinkDelaySeconds)->then([url] {
        PlatformAgent::getInstance().openUrl(url);
    });
    action->setTag(LinkActionTag);
    runAction(action);
}

void HomeScene::onButtonMenuPressed() {
    dialogs::playClickSound();
    track("Menu button");
    // The menu is absent when its scene file could not be loaded.
    if (!menu_)
        return;
    if (menu_->isShowed())
        menu_->hideMenu();
    else
        menu_->showMenu();
}

void HomeScene::prepareCrossPromotionQueue() {
    // An emptied queue hides the button at once and does not wait for the next turn. Otherwise the
    // picture on show stays until its turn ends.
    promotionQueue_.prepare(Config::getInstance().getAppVersion().promotes);
    if (promotionQueue_.empty() && crossPromotionBtn_ != nullptr)
        crossPromotionBtn_->setVisible(false);
}

void HomeScene::prepareCrossPromotionButton() {
    // Cleared first, so that each early return below leaves no promotion recorded as shown.
    shownPromotion_.reset();
    if (crossPromotionBtn_ == nullptr)
        return;
    const auto id = promotionQueue_.advance();
    auto& promotions = Config::getInstance().getAppVersion().promotes;
    // Both an empty queue and an id that has since left the configuration end up as end(), and the
    // button is hidden.
    const auto found = id ? promotions.find(*id) : promotions.end();
    if (found == promotions.end() || found->second.imgUrls.empty()) {
        crossPromotionBtn_->setVisible(false);
        return;
    }
    const AppEvent& promotion = found->second;
    const std::string normal = promotion.getImgPath(0);
    // A promotion with a single picture uses it for the pressed state too.
    const std::string pressed = promotion.imgUrls.size() > 1 ? promotion.getImgPath(1) : normal;
    crossPromotionBtn_->loadTextures(normal, pressed, normal, stage::Widget::TextureResType::Local);
    // The tag carries the id to onPromotionButtonPressed(), which finds the promotion by it.
    crossPromotionBtn_->setTag(*id);
    crossPromotionBtn_->setVisible(true);
    shownPromotion_ = id;
}

std::optional<int> HomeScene::getShownPromotion() const {
    return shownPromotion_;
}

void HomeScene::describeForDump(nlohmann::json& entry) const {
    // The entry is left out altogether when no promotion is on show.
    if (shownPromotion_)
        entry["promotion"] = *shownPromotion_;
}

void HomeScene::onPromotionButtonPressed() {
    dialogs::playClickSound();
    track("Promotion button");
    if (crossPromotionBtn_ == nullptr)
        return;
    const auto& promotions = Config::getInstance().getAppVersion().promotes;
    // Looked up afresh, as the configuration may have changed since the button was drawn; a
    // promotion that has gone makes the tap do nothing more.
    const auto found = promotions.find(crossPromotionBtn_->getTag());
    if (found == promotions.end())
        return;
    // Copies, because the promotion itself may be replaced before the delayed action runs.
    const std::string bundleId = found->second.bundleId;
    const std::string link = found->second.link;
    // Without a bundle id there is no app to look for, and the link is used. The answer is settled
    // at the tap, not after the delay.
    const bool installed =
        !bundleId.empty() && PlatformAgent::getInstance().isAppInstalled(bundleId);
    runAction(gx::Sequence::create()->delay(LinkDelaySeconds)->then([installed, bundleId, link] {
        if (installed)
            PlatformAgent::getInstance().openApplication(bundleId);
        else
            PlatformAgent::getInstance().openUrl(link);
    }));
}

}  // namespace lanterra
