/*
 * Shows the pile in the middle of the table, tracking its newest play in currentCollection_ and
 * the one before it in lastCollection_. Events either clear the pile or reach onPlay, which
 * chooses sound and style, has playCollection change the pile, and then points an arrow at the
 * owner. A new collection is laid out while hidden, and loose card sprites fly to its slots before
 * it appears. The steps of playCollection rely on their order, since each reads the pointers the
 * one before has left.
 */
#include "app/interfaces/game-scene/table/PlayCardContainer.h"

#include <algorithm>
#include <cmath>

#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/CardPlayer.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/StateEvents.h"
#include "gx/action/Sequence.h"
#include "gx/action/Spawn.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/ActionFloat.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/FadeTo.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/Place.h"
#include "platform/core/actions/RemoveSelf.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/actions/Show.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Random.h"
#include "platform/core/scene/Director.h"
#include "platform/render/Sprite.h"

namespace lanterra {

using namespace engine::tarn;
using Sound = SoundEffect;

namespace {

// J♥ and K♠: a sequence above the first or a pair above the second is strong.
constexpr std::uint32_t JackOfHearts = 35;
// Both limits are exclusive: a highest id of 35 does not make a sequence strong but 36 does, and a
// pair needs 41 or more.
constexpr std::uint32_t KingOfSpades = 40;
constexpr unsigned BigPlaySize = 5;

constexpr const char* OwnerArrowFrame = "indicator-arrow.png";
// Named so that a dump of the table shows whose play is on top.
constexpr const char* OwnerArrowName = "pileOwner";
// Collections and flying cards are added without a z order of their own, so the arrow is drawn
// above them.
constexpr int OwnerArrowZOrder = 10;

const std::vector<Sound> CardSounds = {Sound::DrawCard0, Sound::DrawCard1};
const std::vector<Sound> TauntSounds = {Sound::TauntTasty, Sound::TauntFool, Sound::TauntGiveUp,
                                        Sound::TauntCaught, Sound::TauntBeaten};
const std::vector<Sound> LandingSounds = {Sound::DownCardsHard, Sound::Stop};

// One condition is enough. Three cards in sequence topped by id 36 are big and the same topped by
// 35 are not, while five cards are big whatever they are.
bool isBig(const CardCollection& cards) {
    return Checker::isTriple(cards) || cards.size() >= BigPlaySize ||
           (Checker::isSequence(cards) && cards.highest().id > JackOfHearts);
}

}  // namespace

PlayCardContainer* PlayCardContainer::create() {
    auto* area = stage::makeAutoreleased<PlayCardContainer>();
    area->init();
    return area;
}

bool PlayCardContainer::init() {
    Widget::init();
    // Made before the node can enter the scene, because onEnter registers into this list at once.
    listenerList_ = std::make_unique<engine::core::StateListenerList>();
    return true;
}

void PlayCardContainer::onEnter() {
    Widget::onEnter();
    addListeners();
}

void PlayCardContainer::onExit() {
    Widget::onExit();
    // onEnter registers the listeners afresh each time. Without this, a node that left and came
    // back would handle each play twice.
    listenerList_->clear();
}

void PlayCardContainer::addListeners() {
    // Every listener here except the play listener starts by clearing the pile, so a new deal, a
    // new lead and the end of a deal all leave an empty table.
    listenerList_->addListener<NewGameListener>([this](unsigned, const Hands&) { clear(); }, 0);
    listenerList_->addListener<TurnToLeadListener>(
        [this](unsigned, const CardCollection&) { clear(); }, 0);
    listenerList_->addListener<PlayListener>(
        [this](unsigned seat, const CardCollection& previous, const CardCollection& played,
               const CardCollection&, bool) { onPlay(seat, previous, played); },
        0);
    listenerList_->addListener<GameOverListener>([this] { clear(); }, 0);
    listenerList_->addListener<StateSnapshotListener>(
        [this](const State& state) {
            // Cleared first so that a repeated snapshot replaces the pile instead of stacking
            // another collection on it.
            clear();
            // The last play of a finished deal left the table with its end.
            if (state.isOver())
                return;
            // With a delay of 0 the cards appear without a flight. If no play is standing, the
            // arrow stays hidden as clear left it.
            createNewCollection(state.getWinningCollection(), 0);
            if (state.getWinningPlayerIndex() != kNoPlayer)
                showOwner(state.getWinningPlayerIndex());
        },
        0);
}

void PlayCardContainer::dealCards(const std::function<void()>& done, unsigned firstSeat,
                                  const Hands& hands, float cardDuration, float cardDelay) {
    verify();
    // The old pile goes before the first card is dealt, so no earlier play lies among the new
    // cards.
    clear();
    dealOnto(this, done, firstSeat, hands, cardDuration, cardDelay);
}

void PlayCardContainer::clear() {
    if (lastCollection_ != nullptr)
        lastCollection_->removeFromParent();
    // moveUpCurrentCollection leaves both pointers on the same collection until
    // createNewCollection runs; the comparison keeps it from being removed twice.
    if (currentCollection_ != nullptr && currentCollection_ != lastCollection_)
        currentCollection_->removeFromParent();
    // Removal may free the collections, so both pointers are dropped together. This also keeps the
    // rule that lastCollection_ is never set while currentCollection_ is null.
    lastCollection_ = nullptr;
    currentCollection_ = nullptr;
    if (ownerArrow_ != nullptr)
        ownerArrow_->setVisible(false);
}

// Where the newest play's cards lie, in this node's space: the pile is laid
// out within its collection, apart from the collection's own position, so the
// arrow goes beside the cards themselves.
stage::Rect PlayCardContainer::landedBox() const {
    stage::Rect box;
    bool first = true;
    for (const CardSprite* sprite : currentCollection_->getCardSprites()) {
        const stage::Size size = sprite->getContentSize();
        // The sprites sit in the scaled space of the collection, so two opposite corners of each
        // card are brought here by way of world space. Taking the smaller coordinate and the
        // absolute difference keeps the box upright even if a turn swaps the corners.
        const stage::Vec2 low = convertToNodeSpace(sprite->convertToWorldSpace({0, 0}));
        const stage::Vec2 high =
            convertToNodeSpace(sprite->convertToWorldSpace({size.width, size.height}));
        const stage::Rect own{std::min(low.x, high.x), std::min(low.y, high.y),
                              std::abs(high.x - low.x), std::abs(high.y - low.y)};
        // The first card replaces the empty starting box; joining the two could stretch the result
        // to the origin.
        box = first ? own : box.unionWithRect(own);
        first = false;
    }
    return box;
}

// Needs a laid-out, non-empty current collection, since landedBox reads its sprites without a
// check. The arrow is created on first use and afterwards only moved, turned, shown and hidden.
void PlayCardContainer::showOwner(unsigned seat) {
    if (currentCollection_ == nullptr || currentCollection_->getCardSprites().empty())
        return;
    if (ownerArrow_ == nullptr) {
        ownerArrow_ = stage::Sprite::createWithSpriteFrameName(OwnerArrowFrame);
        if (ownerArrow_ == nullptr)
            return;
        ownerArrow_->setName(OwnerArrowName);
        ownerArrow_->setScale(table::OwnerArrowScale);
        addChild(ownerArrow_, OwnerArrowZOrder);
    }
    // Seats sit below, right, above and left of the table, in index order;
    // the arrow's picture points down.
    static constexpr std::array<stage::Vec2, 4> Directions = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    // Angles run clockwise, so 270 turns the downward arrow to the right for seat 1, and 90 turns
    // it to the left for seat 3.
    static constexpr std::array<float, 4> Rotations = {0, 270, 180, 90};
    // Keeps the index within both tables: seat 5 would use side 1.
    const std::size_t side = seat % Directions.size();
    const stage::Vec2 direction = Directions[side];
    const stage::Rect cards = landedBox();
    const stage::Size arrow = ownerArrow_->getContentSize() * table::OwnerArrowScale;
    // Half the pile plus half the arrow, measured along the direction. The arrow is turned with
    // the seat, so its height counts on all four sides: for a box of 200 by 120 and a scaled
    // height of 40, the reach is 120 for seat 1 and 80 for seat 0, before the gap is added.
    const float reach = direction.x != 0 ? (cards.size.width + arrow.height) / 2
                                         : (cards.size.height + arrow.height) / 2;
    const stage::Vec2 centre{cards.getMidX(), cards.getMidY()};
    ownerArrow_->setRotation(Rotations[side]);
    ownerArrow_->setPosition(centre + direction * (reach + table::OwnerArrowGap));
    ownerArrow_->setVisible(true);
}

// Take three plays A, B and C. A becomes current; B pushes A back into lastCollection_; C fades A
// out, pushes B back and becomes current. Creating the new collection earlier would push the new
// play back instead of the old one.
void PlayCardContainer::playCollection(unsigned seat, const CardCollection& cards, float duration,
                                       bool slam) {
    fadeOutLastCollection(duration);
    moveUpCurrentCollection(duration);
    createNewCollection(cards, duration);
    playFlyingAnimation(seat, cards, duration, slam);
}

void PlayCardContainer::fadeOutLastCollection(float duration) {
    if (lastCollection_ == nullptr)
        return;
    // The faded collection removes itself, but lastCollection_ still points at it.
    // moveUpCurrentCollection has to follow at once and overwrite that pointer.
    lastCollection_->runAction(
        gx::Sequence::create()
            ->then(gx::Spawn::create()
                       ->with(stage::FadeOut::create(duration))
                       ->with(stage::MoveBy::create(duration, {0, table::PushBackDistance})))
            ->then(stage::RemoveSelf::create()));
}

void PlayCardContainer::moveUpCurrentCollection(float duration) {
    if (currentCollection_ == nullptr)
        return;
    // The callback needs its own pointer, because currentCollection_ already means the next play
    // while the grey is still coming on.
    CardSpriteCollection* pushed = currentCollection_;
    lastCollection_ = pushed;
    pushed->runAction(gx::Spawn::create()
                          ->with(stage::MoveBy::create(duration, {0, table::PushBackDistance}))
                          ->with(stage::ActionFloat::create(
                              duration, 255, table::PushBackGrey, [pushed](float value) {
                                  const auto v = static_cast<std::uint8_t>(value);
                                  pushed->setColor({v, v, v});
                              })));
}

void PlayCardContainer::createNewCollection(const CardCollection& cards, float delay) {
    auto* collection = CardSpriteCollection::create();
    // Cascading lets the later fade and greying, which are applied to the collection, reach its
    // card sprites.
    collection->setCascadeOpacityEnabled(true);
    collection->setCascadeColorEnabled(true);
    collection->setScale(table::PlayedScale);
    collection->setAnchorPoint({0.5f, 0.5f});
    collection->setVisible(false);
    addChild(collection);
    collection->setCardCollection(cards);
    const float windowWidth = stage::Director::getInstance().getWinSize().width;
    collection->setMaxWidth(table::PlayedMaxWidthShare * windowWidth);
    collection->setMaxDelta(table::PlayedMaxDelta);
    // Laid out while still hidden, because playFlyingAnimation aims at these slots and showOwner
    // measures them right after.
    collection->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
    std::uniform_real_distribution<float> tilt(-table::PlayedTilt, table::PlayedTilt);
    for (CardSprite* sprite : collection->getCardSprites()) {
        // The 360 is a full turn, so only the tilt is seen: a tilt of -4 gives 356.
        sprite->setRotation(360 + tilt(stage::Random::engine()));
        sprite->setOpacity(255);
        sprite->setColor({255, 255, 255});
    }
    currentCollection_ = collection;
    // The delay holds the cards back while their flying doubles are under way; otherwise each card
    // would be seen twice.
    collection->runAction(gx::Sequence::create()->delay(delay)->then(stage::Show::create()));
}

// If no player has this index, nothing flies, and the collection simply appears after its delay.
void PlayCardContainer::playFlyingAnimation(unsigned seat, const CardCollection& cards,
                                            float duration, bool slam) {
    for (CardPlayer* player : getPlayers()) {
        if (player->getPlayerIndex() == seat) {
            playFlyingAnimation(player, cards, duration, slam);
            return;
        }
    }
}

void PlayCardContainer::playFlyingAnimation(CardPlayer* player, const CardCollection& cards,
                                            float duration, bool slam) {
    if (currentCollection_ == nullptr)
        return;
    const stage::Vec2 start = convertToNodeSpace(player->getDealingPosition());
    const auto& landed = currentCollection_->getCardSprites();
    unsigned index = 0;
    for (Card card : engine::getCards<13>(cards)) {
        // Sprites are used again after recycleSprite, so card, state, scale, place, colour and
        // opacity are all set anew here.
        CardSprite* sprite = CardSprite::getSprite();
        sprite->setCard(card);
        sprite->setState(CardState::Face);
        sprite->setScale(table::PlayedScale);
        sprite->setPosition(start);
        sprite->setColor({255, 255, 255});
        sprite->setOpacity(255);
        // The n-th card flies to the n-th landed sprite, so both lists have to run in the same
        // order. A card without a slot ends where it started.
        stage::Vec2 target = start;
        if (index < landed.size()) {
            const CardSprite* slot = landed[index];
            // setPosition places a node by its anchor, so the slot's anchor point is the one
            // converted, through world space because the slot belongs to the collection.
            target = convertToNodeSpace(slot->convertToWorldSpace(slot->getAnchorPointInPoints()));
        }
        ++index;
        auto* flight = gx::Sequence::create();
        if (slam) {
            // A slammed card does not travel: it is placed on its slot at once, changed in size
            // and opacity, held, and then brought to full opacity and scale 1.
            flight->then(stage::Place::create(target))
                ->then([sprite] {
                    sprite->setScale(table::SlamScale);
                    sprite->setOpacity(table::SlamOpacity);
                })
                ->delay(table::SlamHold)
                ->then(gx::Spawn::create()
                           ->with(stage::FadeTo::create(duration, 255))
                           ->with(stage::ActionEase::backIn(stage::ScaleTo::create(duration, 1))))
                ->then([sprite] {
                    // Handed back while the parent still holds the sprite, as removal could drop
                    // the last reference. The callback runs for each card, so a play of five asks
                    // for five landing sounds.
                    CardSprite::recycleSprite(sprite);
                    sprite->removeFromParent();
                    ServiceLocator::getAudio()->playRandomSoundEffectInList(LandingSounds);
                });
        } else {
            flight->then(stage::MoveTo::create(duration, target))->then([sprite] {
                CardSprite::recycleSprite(sprite);
                sprite->removeFromParent();
                ServiceLocator::getAudio()->playSoundEffect(Sound::DownCardsSoft);
            });
        }
        sprite->runAction(flight);
        addChild(sprite);
    }
}

// The first matching case wins, so the order matters. Twos and four of a kind are tested before
// anything depends on previous, and so look the same on a lead and on an answer. A pair with
// highest id 41 slams when it is led, but played over another pair it is not big and lands softly.
PlayCardContainer::PlayStyle PlayCardContainer::choosePlayStyle(const CardCollection& previous,
                                                                const CardCollection& played,
                                                                bool bySeatZero) {
    const bool twos = played.twoCount() == played.size();
    if (played.size() == 1 && twos)
        return {{Sound::SingleTwo}, true};
    if (played.size() == 2 && twos)
        return {{Sound::PairOfTwos}, true};
    if (Checker::isFourOfAKind(played))
        return {{Sound::FourOfAKind}, true};
    if (!previous.empty()) {
        if (isBig(played))
            return {TauntSounds, true};
        return {CardSounds, false};
    }
    // Tested before isBig, which also accepts any play of five or more cards and would keep the
    // flag from being set. The flag is raised for seat 0 only.
    if (Checker::isSequence(played) && played.size() >= table::LongStraightLength)
        return {CardSounds, true, bySeatZero};
    if (Checker::isPair(played) && played.highest().id > KingOfSpades)
        return {CardSounds, true};
    if (isBig(played))
        return {{Sound::TauntGiveUp}, true};
    return {CardSounds, false};
}

UserPlayer* PlayCardContainer::findUserPlayer() const {
    for (CardPlayer* player : getPlayers()) {
        if (auto* user = dynamic_cast<UserPlayer*>(player))
            return user;
    }
    // Null when no user seat is at the table; onPlay then skips the flag and still shows the play.
    return nullptr;
}

void PlayCardContainer::onPlay(unsigned seat, const CardCollection& previous,
                               const CardCollection& played) {
    if (played.empty())
        return;
    // Looked up for seat 0 only, so plays by other seats leave the user's flag untouched.
    UserPlayer* user = seat == 0 ? findUserPlayer() : nullptr;
    if (user != nullptr)
        user->setPlayLongStraight(false);
    const PlayStyle style = choosePlayStyle(previous, played, seat == 0);
    if (style.longStraight && user != nullptr)
        user->setPlayLongStraight(true);
    ServiceLocator::getAudio()->playRandomSoundEffectInList(style.sounds);
    playCollection(seat, played, table::PlayDuration, style.slam);
    // Has to follow playCollection, which creates the collection the arrow is measured against.
    showOwner(seat);
}

}  // namespace lanterra
