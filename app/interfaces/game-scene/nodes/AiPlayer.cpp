/*
 * Presents one computer seat by turning deal events into visible markers, a card count and a row
 * of cards. The loader fills the node pointers, onNodeLoaded sets the starting look, and onEnter
 * and registerEvents subscribe to events until onExit unregisters them. Handlers filter by seat
 * and hand the work to the update methods, which a state snapshot also uses to rebuild the seat. A
 * frozen finish is kept in finishedHidden_ and rememberedHand_, so that onGameOver can reveal a
 * hand its event does not carry.
 */
#include "app/interfaces/game-scene/nodes/AiPlayer.h"

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "app/interfaces/game-scene/nodes/PointsLabel.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/interfaces/game-scene/table/FinishingAnimation.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/Fragmentor.h"
#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {

namespace {

using engine::tarn::Checker;
using engine::tarn::PlayerRanking;

// Where each seat sits on the table, as a share of the table's size.
constexpr std::array<stage::Vec2, 4> SeatPlaces = {
    {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}}};

constexpr stage::Color4B DebugOutline{0, 0, 0, 200};
constexpr int DebugOutlineWidth = 2;
// A hand turned up at the end of a deal: the side seats' rows leave room
// between them for the bottom seat's medal.
constexpr float RevealedShareOfWidth = 0.52f;
constexpr float RevealedMaxDelta = 18.0f;
constexpr const char* FlowerEffectFile = "particles/particle_flower.plist";

}  // namespace

AiPlayer* AiPlayer::create(unsigned seat, PointMode mode) {
    auto* player = stage::makeAutoreleased<AiPlayer>();
    player->initWithParams(seat, mode);
    return player;
}

bool AiPlayer::initWithParams(unsigned seat, PointMode mode) {
    if (!stage::Widget::init())
        return false;
    setPointMode(mode);
    // Kept as a member because the callback captures this and should not outlive the player.
    settingsObserver_ = makeSettingsObserver(
        [this](unsigned id, const std::string& value) { onSettingWritten(id, value); });
    setPlayerIndex(seat);
    setCascadeColorEnabled(true);
    return true;
}

bool AiPlayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name, stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(infoLabel_), LANTERRA_MEMBER(counterLabel_),
         LANTERRA_MEMBER(counterBackground_), LANTERRA_MEMBER(handSprite_),
         LANTERRA_MEMBER(cuopCaiSprite_), LANTERRA_MEMBER(cardSpriteCollection_),
         LANTERRA_MEMBER(finishingAnimation_), LANTERRA_MEMBER(cardSprite_),
         LANTERRA_MEMBER(avatarSprite_), LANTERRA_MEMBER(moneyAvatarSprite_),
         LANTERRA_MEMBER(pointsLabel_), LANTERRA_MEMBER(emotionContainer_)});
}

bool AiPlayer::onResolveSelector(stage::Ref*, const std::string&, stage::Node*) {
    return false;
}

// Needs the members to be bound already. The place is a share of the table's size, so seat 1 sits
// at x 1.0 and y 0.5; an index past the list falls back to seat 0's place. The markers start
// hidden until an event shows them.
void AiPlayer::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    const unsigned seat = getPlayerIndex();
    setPositionType(PositionType::Percent);
    setPositionPercent(SeatPlaces[seat < SeatPlaces.size() ? seat : 0]);
    if (infoLabel_ != nullptr) {
        infoLabel_->enableOutline(DebugOutline, DebugOutlineWidth);
        infoLabel_->setVisible(false);
    }
    for (stage::Node* hidden : std::initializer_list<stage::Node*>{
             pointsLabel_, counterBackground_, cuopCaiSprite_, cardSprite_, finishingAnimation_,
             cardSpriteCollection_})
        setShown(hidden, false);
    chooseAvatar(avatarSprite_, moneyAvatarSprite_);
    if (cardSpriteCollection_ != nullptr) {
        // In a window 1000 points wide the revealed row may take up to 520.
        const float width = stage::Director::getInstance().getWinSize().width;
        cardSpriteCollection_->setMaxWidth(RevealedShareOfWidth * width);
        cardSpriteCollection_->setMaxDelta(RevealedMaxDelta);
    }
    updateCardSprite();
}

void AiPlayer::onEnter() {
    stage::Widget::onEnter();
    handleEvents<engine::tarn::FinishedListener>(this, &AiPlayer::onFinished);
    // The observer reports writes, so the value already stored has to be read here.
    updateRemainingCards(gx::get<Data<DataKey::ShowRemainingCards>>());
}

void AiPlayer::onExit() {
    stage::Widget::onExit();
    unregisterEvents();
}

void AiPlayer::registerEvents() {
    handleDealEvents(this);
}

void AiPlayer::setProfile(const PlayerProfile& profile) {
    CardPlayer::setProfile(profile);
    if (getActiveAvatar() != nullptr)
        getActiveAvatar()->setProfile(profile);
}

void AiPlayer::show() {
    setVisible(true);
    // Seat 0 comes up without its card back; updateCounter shows it again when given a hand with
    // cards.
    if (getPlayerIndex() == 0)
        setShown(cardSprite_, false);
}

void AiPlayer::hide() {
    setVisible(false);
}

void AiPlayer::setDebugEnabled(bool enabled) {
    setShown(infoLabel_, enabled);
}

// The sprite's position is relative to its parent, so the parent does the conversion to world
// space. Without a sprite the seat's own origin is used.
stage::Vec2 AiPlayer::getDealingPosition() const {
    if (cardSprite_ == nullptr)
        return convertToWorldSpace({0, 0});
    return cardSprite_->getParent()->convertToWorldSpace(cardSprite_->getPosition());
}

void AiPlayer::updateRemainingCards(bool visible) {
    setShown(counterLabel_, visible);
}

void AiPlayer::updatePassingState(bool passed) {
    setShown(handSprite_, passed);
}

void AiPlayer::updateTurnState(bool onTurn) {
    AvatarSprite* avatar = getActiveAvatar();
    if (avatar == nullptr)
        return;
    if (onTurn)
        avatar->showBorder();
    else
        avatar->hideBorder();
}

// Reads the chosen style at each call. onDealingCardStarted calls this, so a changed style is
// picked up by the next deal.
void AiPlayer::updateCardSprite() {
    if (cardSprite_ != nullptr)
        cardSprite_->setSpriteFrame(
            CardSprite::getBackFrameName(gx::get<Data<DataKey::CardBackStyle>>()));
}

void AiPlayer::updateCounter(const CardCollection& cards) {
    setShown(cardSprite_, !cards.empty());
    if (counterLabel_ != nullptr)
        counterLabel_->setString(std::to_string(cards.size()));
}

void AiPlayer::updateCardSpriteCollection(const CardCollection& cards) {
    showHand(cardSpriteCollection_, cards);
}

void AiPlayer::setCardsState(CardState state) {
    if (cardSpriteCollection_ == nullptr)
        return;
    for (CardSprite* sprite : cardSpriteCollection_->getCardSprites())
        sprite->setState(state);
}

// Moves the penalty cards to the front of the row and selects them. With ids 3, 8 and 20, of which
// just 20 is a penalty, the order becomes 20, 3, 8. An empty hand leaves the row as it is.
void AiPlayer::highlightSpecialCombinations(const CardCollection& hand) {
    if (hand.empty() || cardSpriteCollection_ == nullptr)
        return;
    // Both scoring modes count the same cards as penalties.
    CardCollection penalties;
    const auto groups =
        getPointMode() == PointMode::Casino
            ? engine::tarn::Fragmentor<engine::tarn::points::CasinoPoints>::find(hand)
            : engine::tarn::Fragmentor<engine::tarn::points::ScorePoints>::find(hand);
    for (const CardCollection& group : groups)
        penalties |= group;
    cardSpriteCollection_->rearrange(
        0,
        [penalties](const Card& a, const Card& b) {
            const bool aFirst = penalties.contains(a);
            const bool bFirst = penalties.contains(b);
            return aFirst != bFirst ? aFirst : a.id < b.id;
        },
        true);
    // Cards outside the set are deselected explicitly, which matters after onGameOver has put the
    // whole row in the Selected state.
    for (CardSprite* sprite : cardSpriteCollection_->getCardSprites())
        sprite->setSelected(penalties.contains(sprite->getCard()));
}

void AiPlayer::showChangedPoints(int points, bool doubled) {
    floatPoints(pointsLabel_, this, points, doubled, 0);
}

// Clears what the last deal left on the seat. A dealtCards_ that holds an empty collection marks
// dealing as under way, which onCardDealt checks.
void AiPlayer::onDealingCardStarted() {
    updateCardSprite();
    dealtCards_ = CardCollection{};
    updateCounter(*dealtCards_);
    updatePassingState(false);
    setShown(finishingAnimation_, false);
    setShown(cardSpriteCollection_, false);
    showMoneyInCasino();
    if (isShown(flowerEffect_))
        flowerEffect_->setVisible(false);
}

// Raises the count card by card; a card for another seat, or one outside the dealing phase, is
// ignored.
void AiPlayer::onCardDealt(unsigned seat, const Card& card) {
    if (seat != getPlayerIndex() || !dealtCards_)
        return;
    dealtCards_->insert(card);
    updateCounter(*dealtCards_);
}

void AiPlayer::onDealingCardFinished() {
    dealtCards_.reset();
}

// Forgets a frozen hand of the previous deal, or the next onGameOver would reveal it. A seat
// missing from the list counts as empty-handed.
void AiPlayer::onNewGame(unsigned, const engine::tarn::Hands& hands) {
    finishedHidden_ = false;
    rememberedHand_.reset();
    const unsigned seat = getPlayerIndex();
    updateCounter(seat < hands.size() ? hands[seat] : CardCollection{});
    updateTurnState(false);
    showMoneyInCasino();
}

// The pass marker is cleared before the seat check, because a new lead ends the passes of the
// whole table, not just the leader's.
void AiPlayer::onTurnToLead(unsigned seat, const CardCollection&) {
    updatePassingState(false);
    if (seat != getPlayerIndex())
        return;
    think();
    updateTurnState(true);
}

void AiPlayer::onTurnToBeat(unsigned seat, bool, const CardCollection&, const CardCollection&) {
    if (seat != getPlayerIndex())
        return;
    think();
    updateTurnState(true);
}

void AiPlayer::onPlay(unsigned seat, const CardCollection&, const CardCollection& played,
                      const CardCollection& hand, bool firstPlay) {
    if (seat != getPlayerIndex())
        return;
    updateCounter(hand);
    updatePassingState(false);
    updateTurnState(false);
    // Worked out again at each play of this seat, so the marker goes with the next play that does
    // not qualify.
    setShown(cuopCaiSprite_, firstPlay && Checker::is3DoiThong(played));
}

void AiPlayer::onPass(unsigned seat, const CardCollection&) {
    if (seat != getPlayerIndex())
        return;
    updatePassingState(true);
    updateTurnState(false);
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::Pass);
}

void AiPlayer::onFinished(unsigned seat, PlayerRanking ranking, const CardCollection& hand) {
    if (seat == getPlayerIndex())
        finished(ranking, hand);
}

// Does nothing unless the seat finished frozen. The flag is left set, and onNewGame clears it.
void AiPlayer::onGameOver() {
    if (!finishedHidden_)
        return;
    setCardsState(CardState::Selected);
    if (rememberedHand_)
        highlightSpecialCombinations(*rememberedHand_);
}

void AiPlayer::onStateSnapshot(const engine::tarn::State& state) {
    const unsigned seat = getPlayerIndex();
    // A deal that is over shows as it ended: nobody on turn, no passes, the
    // frozen hands turned up.
    const bool running = !state.isOver();
    updatePassingState(running && state.isPassed(seat));
    updateTurnState(running && state.getNextPlayerIndex() == seat);
    // The counter goes first because it shows the card back for a hand with cards;
    // updateRankingState then hides it for a finished seat, say a fourth place with 5 cards left.
    updateCounter(state.getCollection(seat));
    updateRankingState(state.getRanking(seat), state.getCollection(seat));
    // Has to follow updateRankingState, which sets the flag and the hand that onGameOver reads.
    if (!running)
        onGameOver();
    showMoneyInCasino();
    showChangedPoints(static_cast<int>(getChangedMoney(state.getPoints(seat), getPointMode())),
                      seat == 0);
}

// Any seat gets its place and cards shown, but just seat 0 goes on to the sounds and flowers, so
// they do not repeat for each seat that finishes.
void AiPlayer::finished(PlayerRanking ranking, const CardCollection& hand) {
    updateRankingState(ranking, hand);
    if (getPlayerIndex() != 0)
        return;
    if (ranking == PlayerRanking::First || ranking == PlayerRanking::FirstFreezing) {
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::Win);
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::Applause);
        celebrate();
    } else {
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::Lose);
    }
    showMoneyInCasino();
}

// The effect is created at the first win and reused: later wins show it again, and
// onDealingCardStarted hides it. If creation fails, the pointer stays null and the next win tries
// again.
void AiPlayer::celebrate() {
    if (flowerEffect_ != nullptr) {
        flowerEffect_->setVisible(true);
        return;
    }
    flowerEffect_ = stage::ParticleSystem::create(FlowerEffectFile);
    if (flowerEffect_ == nullptr)
        return;
    const stage::Node* badge = finishingAnimation_;
    if (badge != nullptr)
        flowerEffect_->setPosition(badge->getPosition());
    // One step below the badge in z-order keeps the flowers behind it, for example 4 for a badge
    // at 5.
    addChild(flowerEffect_, badge != nullptr ? badge->getLocalZOrder() - 1 : 0);
}

// Switches between the running look, with a card back, and the finished look, with a badge and the
// row of cards. None means the seat is still playing.
void AiPlayer::updateRankingState(PlayerRanking ranking, const CardCollection& hand) {
    if (ranking == PlayerRanking::None) {
        setShown(cardSprite_, !hand.empty());
        setShown(finishingAnimation_, false);
        setShown(cardSpriteCollection_, false);
        return;
    }
    setShown(cardSprite_, false);
    setShown(cardSpriteCollection_, true);
    // Comes before the setCardsState and highlight calls, as these work on the sprites the
    // collection holds at that moment.
    updateCardSpriteCollection(hand);
    setShown(finishingAnimation_, true);
    // A frozen seat wears the fourth-place badge. Its hand is copied because onGameOver comes
    // without one.
    if (ranking == PlayerRanking::Frozen || ranking == PlayerRanking::FrozenPayer) {
        if (finishingAnimation_ != nullptr)
            finishingAnimation_->setRanking(PlayerRanking::Fourth);
        setCardsState(CardState::Back);
        finishedHidden_ = true;
        rememberedHand_ = hand;
        return;
    }
    if (finishingAnimation_ != nullptr)
        finishingAnimation_->setRanking(ranking);
    if (ranking == PlayerRanking::Fourth)
        highlightSpecialCombinations(hand);
    else
        setCardsState(CardState::Face);
}

// Writes of other settings arrive here too, so the id is checked first; a value other than 1 hides
// the counter.
void AiPlayer::onSettingWritten(unsigned id, const std::string& value) {
    if (id == toId(DataKey::ShowRemainingCards))
        updateRemainingCards(value == "1");
}

std::vector<std::string> AiPlayer::getVisibleMarkers() const {
    return listShownMarkers({{handSprite_, "handSprite"},
                             {cuopCaiSprite_, "cuopCaiSprite"},
                             {cardSprite_, "cardSprite"},
                             {counterLabel_, "counterLabel"},
                             {finishingAnimation_, "finishingAnimation"},
                             {cardSpriteCollection_, "cardSpriteCollection"}});
}

}  // namespace lanterra
