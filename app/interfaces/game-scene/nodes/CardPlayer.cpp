/*
 * Connects a seat to the running match and to what the seat shows. Moves and thinking requests go
 * out through getTarnController, which is looked up again for every call, so nothing here holds a
 * pointer to a controller. Results come back through onPointsChanged, which turns points into
 * chips, stores them, updates the active avatar and then asks the concrete seat to show the
 * change. chooseAvatar has to run before money can appear, because setMoney writes only to the
 * avatar it picked.
 */
#include "app/interfaces/game-scene/nodes/CardPlayer.h"

#include <nlohmann/json.hpp>

#include "app/components/DataKey.h"
#include "app/components/Money.h"
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"
#include "app/interfaces/game-scene/nodes/PointsLabel.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "engine/tarn/TarnController.h"
#include "engine/tarn/command/Pass.h"
#include "engine/tarn/command/Play.h"
#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"

namespace lanterra {

// The face is drawn at random for the point, so equal results may look different. Without a
// matching emotion nothing is shown.
void CardPlayer::showEmotion(signed char point) const {
    const Emotion* emotion = emotions::getRandomEmotion(point);
    if (emotion != nullptr)
        EmotionUtils::showEmotionSprite(*emotion, getEmotionContainer(), timing::EmotionDuration);
}

// Empties the whole listener list, including listeners added outside handleDealEvents. The flag is
// cleared with it so that isRegistered stays in step with the list.
void CardPlayer::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

engine::core::Transformation CardPlayer::getCardTransformation(const Card&) const {
    return engine::core::Transformation{};
}

// In casino mode the number shown is the chip change, in score mode the points themselves. With a
// stake of 100 and a delta of -3, -300 goes to addChips and to showChangedPoints, while the face
// is still chosen by -3, which the emotion lookup clamps to -2.
void CardPlayer::onPointsChanged(unsigned seat, float, float delta) {
    // Points of other seats arrive here too; without this test a seat would book their chips as
    // its own.
    if (seat != getPlayerIndex())
        return;
    const long long money = getChangedMoney(delta, pointMode_);
    const float shown = pointMode_ == PointMode::Casino ? static_cast<float>(money) : delta;
    if (shown != 0) {
        gx::getAndSet<Data<DataKey::Money>>(
            [money](long long& stored) { stored = addChips(stored, money); }, seat);
        // Read back after the write, so the avatar shows what addChips really stored and not a sum
        // worked out here.
        setMoney(getStoredMoney());
    }
    showChangedPoints(static_cast<int>(shown), seat == 0);
    if (delta != 0)
        showEmotion(static_cast<signed char>(static_cast<int>(delta)));
}

// At a stake of 500, -2 points give -1000. 3 points give 1500, or 3000 for seat 0 under the lucky
// star; losses are never doubled. A fraction of a chip is cut off towards zero.
long long CardPlayer::getChangedMoney(float points, PointMode mode) {
    if (mode == PointMode::Score)
        return 0;
    const auto stakes = getBettingMoneys();
    const unsigned level = gx::get<Data<DataKey::BettingIndex>>();
    // A level past the end of the table takes the last stake: with three stakes, level 7 reads
    // index 2.
    const long long stake = stakes.at(std::min<std::size_t>(level, stakes.size() - 1));
    const auto money = static_cast<long long>(static_cast<double>(stake) * points);
    // The lucky star the user bought doubles what the user wins in its deal.
    const bool doubled = getPlayerIndex() == 0 && money > 0 && gx::get<Data<DataKey::LuckyStar>>();
    return doubled ? 2 * money : money;
}

// The cast gives null for a controller of another kind as well as for none, so callers test the
// result before using it.
engine::tarn::TarnController* CardPlayer::getTarnController() const {
    return dynamic_cast<engine::tarn::TarnController*>(
        getControllerManager().getController().get());
}

void CardPlayer::play(const CardCollection& cards) const {
    if (auto* controller = getTarnController())
        controller->processCommand(engine::tarn::command::Play(cards));
}

void CardPlayer::pass() const {
    if (auto* controller = getTarnController())
        controller->processCommand(engine::tarn::command::Pass());
}

void CardPlayer::think() const {
    if (auto* controller = getTarnController())
        controller->think(getPlayerIndex(), waitingDuration_, thinkingDuration_, level_);
}

// An empty list can mean that there is no controller or no state yet, not only that the seat has
// no move.
std::vector<engine::tarn::Action> CardPlayer::getLegalMoves() const {
    const auto* controller = getTarnController();
    const auto* state = controller ? controller->getCurrentState() : nullptr;
    return state ? state->getLegalMoves(getPlayerIndex()) : std::vector<engine::tarn::Action>{};
}

std::vector<engine::tarn::Action> CardPlayer::getPossibleMoves() const {
    const auto* controller = getTarnController();
    const auto* state = controller ? controller->getCurrentState() : nullptr;
    return state ? state->getPossibleMoves(getPlayerIndex()) : std::vector<engine::tarn::Action>{};
}

engine::tarn::RuleSet CardPlayer::getRuleSet() const {
    const auto* controller = getTarnController();
    const auto* state = controller ? controller->getCurrentState() : nullptr;
    return state ? state->getRules().set : engine::tarn::RuleSet::Strict;
}

// Does nothing until chooseAvatar has set an active avatar.
void CardPlayer::setMoney(long long money) {
    if (activeAvatar_ != nullptr)
        activeAvatar_->setMoney(money);
}

// Either avatar may be null. If the one for the current mode is, the seat is left without an
// active avatar and later money updates are dropped.
void CardPlayer::chooseAvatar(AvatarSprite* scoreAvatar, AvatarSprite* moneyAvatar) {
    const bool casino = pointMode_ == PointMode::Casino;
    setShown(scoreAvatar, !casino);
    setShown(moneyAvatar, casino);
    activeAvatar_ = casino ? moneyAvatar : scoreAvatar;
}

void CardPlayer::floatPoints(const PointsLabel* label, stage::Node* seat, int points, bool doubled,
                             float shiftX) {
    if (points == 0 || label == nullptr || seat == nullptr)
        return;
    // The template itself stays hidden and unchanged, so several copies can rise from it at once.
    // The copy starts out hidden like the template and has to be made visible.
    auto* copy = static_cast<PointsLabel*>(label->clone());
    copy->setVisible(true);
    copy->setPoints(points, doubled);
    copy->setPositionX(copy->getPositionX() + shiftX);
    copy->runAnimation(timing::PointsRiseDuration, timing::PointsRiseDistance);
    seat->addChild(copy);
}

std::unique_ptr<gx::DataHandler> CardPlayer::makeSettingsObserver(
    std::function<void(unsigned id, const std::string& value)> observer) {
    // The caller owns the handler. The observer is moved into the callback, so what it captures
    // must live as long as the handler does.
    auto handler = std::make_unique<gx::DataHandler>(gx::DataHandler::LowestPriority);
    handler->setCallback(gx::DataHandler::Setter(
        [observer = std::move(observer)](unsigned id, const std::string&,
                                         const std::string& value) { observer(id, value); }));
    return handler;
}

long long CardPlayer::getStoredMoney() const {
    return gx::get<Data<DataKey::Money>>(getPlayerIndex());
}

void CardPlayer::showMoneyInCasino() {
    if (pointMode_ == PointMode::Casino)
        setMoney(getStoredMoney());
}

void CardPlayer::showHand(CardSpriteCollection* hand, const CardCollection& cards) {
    if (hand == nullptr)
        return;
    // The cards must be set before the layout, which works on the sprites the hand then has.
    hand->setCardCollection(cards);
    hand->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
}

void CardPlayer::setShown(stage::Node* node, bool shown) {
    if (node != nullptr)
        node->setVisible(shown);
}

// Reads the node's own flag only: a visible node under a hidden parent still counts as shown.
bool CardPlayer::isShown(const stage::Node* node) {
    return node != nullptr && node->isVisible();
}

// Names keep the order of `markers`, with "border" last.
std::vector<std::string> CardPlayer::listShownMarkers(std::initializer_list<Marker> markers) const {
    std::vector<std::string> shown;
    for (const auto& [node, name] : markers) {
        if (isShown(node))
            shown.emplace_back(name);
    }
    if (activeAvatar_ != nullptr && activeAvatar_->isBorderShown())
        shown.emplace_back("border");
    return shown;
}

void CardPlayer::describeForDump(nlohmann::json& entry) const {
    entry["seat"] = getPlayerIndex();
    entry["markers"] = getVisibleMarkers();
}

}  // namespace lanterra
