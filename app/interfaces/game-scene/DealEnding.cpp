/*
 * Takes the table from the end of one deal to the start of the next. show() picks one of two
 * paths: in the chips mode with too few chips for the stake, the game-over picture and the money
 * dialog come up; otherwise the continue button and its companions appear after a delay, with the
 * final score on top once a points match has reached its goal. matchOver_ and outOfChips_ carry
 * that choice to later taps and dialog callbacks, and reset() clears both when the next deal is
 * laid out.
 */
#include "app/interfaces/game-scene/DealEnding.h"

#include <algorithm>

#include "app/common/RunSettings.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DataKey.h"
#include "app/components/DealArchive.h"
#include "app/components/Money.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/GameScene.h"
#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/TableNavigation.h"
#include "app/interfaces/game-scene/dialogs/EndingScoreLayer.h"
#include "app/interfaces/game-scene/dialogs/ReplayLayer.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/services/AdsInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualButton.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "platform/core/actions/Show.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace lanterra {

using dialogs::setShown;
using engine::tarn::PlayerRanking;
using engine::tarn::PointMode;
using engine::tarn::State;

// A stored index past the end takes the last stake: with 5 stakes, index 9 reads entry 4. The list
// must not be empty, because size() - 1 would wrap around and at() would throw.
long long currentStake() {
    const auto stakes = getBettingMoneys();
    const unsigned index = gx::get<Data<DataKey::BettingIndex>>();
    return stakes.at(std::min<std::size_t>(index, stakes.size() - 1));
}

namespace {

// Clamps a debt to 0 on the way.
bool hasChipsToPlay() {
    long long money = 0;
    // The check writes as well as reads: a balance of -300 is stored back as 0, and the lambda
    // carries the same clamped value out for the comparison.
    gx::getAndSet<Data<DataKey::Money>>(
        [&money](long long& stored) {
            stored = std::max(stored, 0LL);
            money = stored;
        },
        0u);
    // Exactly the stake is enough: 500 chips play on at a stake of 500, 499 do not.
    return money >= currentStake();
}

void showAfterDelay(stage::Node* node, float delay) {
    if (node != nullptr)
        node->runAction(gx::Sequence::create()->delay(delay)->then(stage::Show::create()));
}

}  // namespace

// GameScene::newGame() calls this before a restored ended deal goes through show(), so show() sets
// the flags afresh. Clearing outOfChips_ also turns a late playOnIfAfforded() into a no-op.
void DealEnding::reset() {
    matchOver_ = false;
    outOfChips_ = false;
}

void DealEnding::show() {
    RunSettings::getInstance().noteDealFinished();
    if (scene_.getPointMode() == PointMode::Casino && !hasChipsToPlay()) {
        showOutOfChips();
        return;
    }
    const auto totals = getMatchTotals();
    // Reaching the goal exactly ends the match: with a goal of 100, totals of 40, 100, 20 and 5
    // do. The dereference needs at least one total.
    const float best = *std::max_element(totals.begin(), totals.end());
    // A match whose goal is reached is over: no deal follows it.
    matchOver_ = scene_.getPointMode() == PointMode::Score &&
                 best >= static_cast<float>(
                             GameScene::getGoalScore(gx::get<Data<DataKey::ScoreGoalIndex>>()));
    setContinueKey(matchOver_ ? "game_scene_new_match" : "game_scene_continue");
    // One step shows the buttons and then the final score over them: the
    // layer pauses the table, which would hold back a later step.
    stage::RefPtr<GameScene> scene(&scene_);
    // The captured reference keeps the scene, and with it this object, alive until the step has
    // run. The conditions for the star and the replay are evaluated then, not when show() is
    // called.
    scene_.runAction(gx::Sequence::create()->delay(table::EndButtonsDelay)->then([this, scene] {
        setShown(scene->getContinueButton(), true);
        setShown(scene->getLuckyStarButton(), offersLuckyStar());
        setShown(scene->getReplayButton(), DealArchive::getInstance().size() != 0);
        if (matchOver_)
            openFinalScore();
    }));
    navigation::offerAppRating();
}

// The star doubles the winnings of the next deal: it is offered after a
// deal the user won, while chips are played for and another deal follows.
bool DealEnding::offersLuckyStar() const {
    // A missing state or a deal still running gives no offer. Seat 0 is the user's, and both kinds
    // of first place count as a win.
    const State* state = getCurrentTarnState();
    if (scene_.getPointMode() != PointMode::Casino || state == nullptr || !state->isOver())
        return false;
    const PlayerRanking ranking = state->getRanking(0);
    return ranking == PlayerRanking::First || ranking == PlayerRanking::FirstFreezing;
}

// Called on the game-over event before show(), so the old star is gone from both the stored data
// and the seat before a new one can be offered.
void DealEnding::spendLuckyStar() {
    gx::set<Data<DataKey::LuckyStar>>(false);
    if (UserPlayer* user = scene_.getUser())
        user->updateLuckyStar(false);
}

void DealEnding::setContinueKey(const std::string& key) {
    if (auto* button = dynamic_cast<MultilingualButton*>(scene_.getContinueButton()))
        button->setKey(key);
}

// The button hides first, so a second tap cannot start the same step twice. matchOver_ stays set
// until reset(), so after a finished match each tap leads to the goal dialog instead of a deal.
// Otherwise the deal restarts without waiting for the ad, whose callback does nothing.
void DealEnding::onContinuePressed() {
    dialogs::playClickSound();
    setShown(scene_.getContinueButton(), false);
    if (matchOver_) {
        openGoalDialog();
        return;
    }
    ServiceLocator::getAds()->showInterstitialAd([] {});
    setShown(scene_.getLuckyStarButton(), false);
    scene_.restart();
}

void DealEnding::onLuckyStarPressed() {
    dialogs::playClickSound();
    // Whether a video is ready is asked inside the answer's callback, so it reflects that moment
    // and not the tap.
    navigation::askYesNo("lucky_star_hint", [this] {
        auto* ads = ServiceLocator::getAds();
        if (!ads->hasRewardedVideo()) {
            navigation::showNotice("info_dialog_no_ads");
            return;
        }
        ads->showRewardedVideo([this](bool rewarded) { onLuckyStarVideoEnded(rewarded); });
    });
}

// Only a rewarded video stores the star and hides the offer; after a cancelled one the button
// stays for another try.
void DealEnding::onLuckyStarVideoEnded(bool rewarded) {
    if (rewarded) {
        setShown(scene_.getLuckyStarButton(), false);
        gx::set<Data<DataKey::LuckyStar>>(true);
        navigation::showNotice("lucky_star_success");
    } else {
        navigation::showNotice("info_dialog_ads_cancelled");
    }
    if (UserPlayer* user = scene_.getUser())
        user->updateLuckyStar(rewarded);
}

void DealEnding::onReplayPressed() {
    dialogs::playClickSound();
    std::string error;
    // Entry 0 is the one replayed. The layer is opened only when that record could be read, so a
    // failed read leaves the table as it was.
    const auto record = DealArchive::getInstance().get(0, error);
    ReplayLayer* layer = record ? ReplayLayer::openNode() : nullptr;
    if (layer == nullptr)
        return;
    layer->setRecord(*record);
    layer->show();
}

void DealEnding::openFinalScore() {
    EndingScoreLayer* layer = EndingScoreLayer::openNode();
    if (layer == nullptr)
        return;
    RankingBoard* board = scene_.getRankingBoard();
    // Without a ranking board the rank passed on is 0.
    const unsigned rank = board != nullptr ? board->getRow(0)->getRankPosition() : 0;
    layer->setFinalRank(static_cast<int>(rank));
    stage::RefPtr<GameScene> scene(&scene_);
    // Closing the score continues as a tap on the continue button would: the button hides, and
    // closing the goal dialog brings it back.
    layer->setOnClosed([this, scene] {
        setShown(scene->getContinueButton(), false);
        openGoalDialog();
    });
    layer->show();
}

// The goal of the next match; closing it leaves the finished table with
// its way to a new match and its way home.
void DealEnding::openGoalDialog() {
    stage::RefPtr<GameScene> scene(&scene_);
    navigation::openGoalDialog([scene] { setShown(scene->getContinueButton(), true); });
}

// The chips to play on are offered at the table; with enough of them the
// next deal follows at the same stake.
void DealEnding::showOutOfChips() {
    // Set before anything is shown, because GameScene::resume() reads it through isOutOfChips() to
    // decide whether the picture stays visible.
    outOfChips_ = true;
    setShown(scene_.getGameOverSprite(), true);
    showAfterDelay(scene_.getGameOverButton(), table::GameOverButtonDelay);
    stage::RefPtr<GameScene> scene(&scene_);
    scene_.runAction(gx::Sequence::create()->delay(table::GameOverButtonDelay)->then([this, scene] {
        navigation::openMoneyDialog([this, scene] { playOnIfAfforded(); });
    }));
    navigation::offerAppRating();
}

// Does nothing if a new deal has cleared the flag or the chips still fall short of the stake,
// which is read again here. Otherwise it undoes showOutOfChips() and leaves the continue button as
// the way on.
void DealEnding::playOnIfAfforded() {
    if (!outOfChips_ || !hasChipsToPlay())
        return;
    outOfChips_ = false;
    // The chips came from outside the deal: the seat shows them now.
    const long long money = gx::get<Data<DataKey::Money>>(0u);
    // Seat 0 has two nodes, the user's own view and the seat's player node; both get the new
    // balance.
    for (CardPlayer* seat : {static_cast<CardPlayer*>(scene_.getUser()),
                             static_cast<CardPlayer*>(scene_.getPlayer(0))}) {
        if (seat != nullptr)
            seat->setMoney(money);
    }
    setShown(scene_.getGameOverSprite(), false);
    setShown(scene_.getGameOverButton(), false);
    setContinueKey("game_scene_continue");
    setShown(scene_.getContinueButton(), true);
}

}  // namespace lanterra
