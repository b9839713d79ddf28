/*
 * Turns one finger's touches on a seat into card flips or into the move of a card within the hand.
 * began records the starting state, moved decides between sliding and picking up, and ended
 * finishes either. The drag copy marks the phase: while it is null the gesture may still select,
 * and once pickUp has made it every movement goes to drag. The long-press timer leads to the same
 * pickUp, so each path that rules out a press must unschedule it.
 */
#include "app/interfaces/game-scene/nodes/HandGestures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/components/AnimationSpeed.h"
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"

namespace lanterra {

namespace {

// Two opposite corners are converted and then sorted, since a flipped or turned node can put its
// far corner below or left of its origin.
stage::Rect worldBox(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    const stage::Vec2 a = node->convertToWorldSpace({0, 0});
    const stage::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return stage::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

// Tested in the node's own space, so the node's position, scale and rotation are already accounted
// for.
bool contains(const stage::Node* node, const stage::Vec2& world) {
    const stage::Vec2 local = node->convertToNodeSpace(world);
    const stage::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace

HandGestures::HandGestures(stage::Node& seat, Hooks hooks)
    : seat_(seat), hooks_(std::move(hooks)) {}

// The callbacks capture `this`, so the object must stay at its address while the listener is in
// use.
void HandGestures::listen() {
    auto* listener = stage::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](stage::Touch* touch, stage::Event*) { return began(*touch); };
    listener->onTouchMoved = [this](stage::Touch* touch, stage::Event*) { moved(*touch); };
    listener->onTouchEnded = [this](stage::Touch*, stage::Event*) { ended(); };
    listener->onTouchCancelled = [](stage::Touch*, stage::Event*) {};
    listener->setEnabled(false);
    stage::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, &seat_);
    listener_ = gx::make_unique_listener(listener);
}

void HandGestures::setEnabled(bool enabled) {
    if (listener_)
        listener_->setEnabled(enabled);
}

bool HandGestures::isEnabled() const {
    return listener_ && listener_->isEnabled();
}

bool HandGestures::isSeen() const {
    return gx::isActuallyVisible(&seat_);
}

// Returns a reference, so the empty row for a missing hand has to be a static.
const std::vector<CardSprite*>& HandGestures::sprites() const {
    static const std::vector<CardSprite*> none;
    return hand_ != nullptr ? hand_->getCardSprites() : none;
}

std::size_t HandGestures::findCardAt(const stage::Vec2& world) const {
    const auto& cards = sprites();
    // Runs from the last card to the first because later cards lie on top where they overlap.
    for (std::size_t i = cards.size(); i-- > 0;) {
        if (contains(cards[i], world))
            return i;
    }
    return cards.size();
}

bool HandGestures::began(const stage::Touch& touch) {
    if (!isSeen())
        return false;
    // Starts every gesture with clean state, sized to the present hand.
    touched_.assign(sprites().size(), false);
    pressedCard_ = nullptr;
    pressedAt_ = touch.getLocation();
    selectedBefore_.clear();
    // In rearrange mode the touch is accepted even off the cards, since moved picks up the first
    // card the finger meets.
    if (!selectMode_)
        return true;
    const std::size_t index = findCardAt(pressedAt_);
    if (index >= sprites().size())
        return false;
    // Must be recorded before the flip below, or restoreSelection would keep that flip.
    for (CardSprite* sprite : sprites()) {
        if (sprite->isSelected())
            selectedBefore_.push_back(sprite);
    }
    pressedCard_ = sprites()[index];
    touched_[index] = true;
    hooks_.flip(pressedCard_);
    // The touch is kept even when no slide may follow: the card can still
    // be pulled out of the row.
    slideAllowed_ = hooks_.tapped();
    // The timer may fire after the finger has slid on or the card was already picked up; both
    // cases are tested when it runs.
    seat_.scheduleOnce(
        [this](float) {
            if (pressedCard_ != nullptr && dragCopy_ == nullptr)
                pickUp(pressedCard_);
        },
        AnimationSpeed::playerSeconds(timing::LongPressDelay), LongPressKey);
    return true;
}

// Needs a pressed card. Only height counts: for a card from 100 to 250 the finger must pass 250
// plus the margin, or fall below 100 minus it.
bool HandGestures::hasLeftTheRow(const stage::Vec2& world) const {
    const stage::Rect box = worldBox(pressedCard_);
    return world.y > box.origin.y + box.size.height + timing::PullOutMargin ||
           world.y < box.origin.y - timing::PullOutMargin;
}

void HandGestures::moved(const stage::Touch& touch) {
    const stage::Vec2 delta = touch.getDelta();
    // Events without real movement are dropped.
    if (!isSeen() || (std::fabs(delta.x) < FLT_EPSILON && std::fabs(delta.y) < FLT_EPSILON))
        return;
    const stage::Vec2 at = touch.getLocation();
    if (dragCopy_ == nullptr) {
        // Once a slide has reached another card, pressedCard_ is null and pulling out is no longer
        // possible in this touch.
        if (!selectMode_) {
            const std::size_t index = findCardAt(at);
            if (index < sprites().size())
                pickUp(sprites()[index]);
        } else if (pressedCard_ != nullptr && hasLeftTheRow(at)) {
            pickUp(pressedCard_);
        } else {
            slide(at);
        }
    }
    // Tested again instead of in an else, so the movement that picks a card up also drags it.
    if (dragCopy_ != nullptr)
        drag(at);
}

void HandGestures::slide(const stage::Vec2& world) {
    const auto& cards = sprites();
    touched_.resize(cards.size(), false);
    const std::size_t index = findCardAt(world);
    // Clearing the flags of cards the finger has left lets them flip again on re-entry. Pressing
    // card 3, sliding to 4 and back flips 3 twice and 4 once.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != index)
            touched_[i] = false;
    }
    if (index >= cards.size())
        return;
    if (cards[index] != pressedCard_) {
        // A slide, not a press: the card stays in its place.
        seat_.unschedule(LongPressKey);
        pressedCard_ = nullptr;
    }
    if (slideAllowed_ && !touched_[index])
        hooks_.flip(cards[index]);
    // Set even when slides are not allowed, so the flag always tells where the finger is.
    touched_[index] = true;
}

// Flips back what the touch flipped, so moving a card selects nothing.
void HandGestures::restoreSelection() {
    for (CardSprite* sprite : sprites()) {
        const bool before = std::find(selectedBefore_.begin(), selectedBefore_.end(), sprite) !=
                            selectedBefore_.end();
        if (sprite->isSelected() != before)
            hooks_.flip(sprite);
    }
}

void HandGestures::pickUp(CardSprite* card) {
    seat_.unschedule(LongPressKey);
    if (selectMode_)
        restoreSelection();
    // Measured after the selection is restored, so the copy starts where the card then stands.
    const stage::Vec2 centre =
        seat_.convertToNodeSpace(card->convertToWorldSpace(card->getAnchorPointInPoints()));
    dragCopy_ = card->clone();
    dragCopy_->setPosition(centre);
    // Keeps the grip: with the card at (200, 100) and the press at (190, 80) the offset is (10,
    // 20), and a finger at (300, 90) puts the copy at (310, 110).
    grabOffset_ = centre - seat_.convertToNodeSpace(pressedAt_);
    seat_.addChild(dragCopy_);
    draggedCard_ = card;
    // The card stays in the row unseen and holds its slot. It is hidden only after cloning, so the
    // copy does not take over the zero opacity.
    card->setOpacity(0);
}

// The row is reordered during the drag, so nothing is left to place when the finger lifts.
void HandGestures::drag(const stage::Vec2& world) {
    dragCopy_->setPosition(seat_.convertToNodeSpace(world) + grabOffset_);
    if (hand_ != nullptr)
        hand_->moveCard(draggedCard_, hand_->findSlot(hand_->convertToNodeSpace(world).x));
}

void HandGestures::ended() {
    seat_.unschedule(LongPressKey);
    pressedCard_ = nullptr;
    if (dragCopy_ != nullptr)
        drop();
}

// Clearing dragCopy_ is what lets the next touch select or pick up again.
void HandGestures::drop() {
    dragCopy_->removeFromParent();
    dragCopy_ = nullptr;
    if (draggedCard_ != nullptr)
        draggedCard_->setOpacity(255);
    draggedCard_ = nullptr;
}

}  // namespace lanterra
