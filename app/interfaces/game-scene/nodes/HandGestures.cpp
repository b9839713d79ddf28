#include "app/interfaces/game-scene/nodes/HandGestures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"

namespace lanterra {

namespace {

stage::Rect worldBox(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    const stage::Vec2 a = node->convertToWorldSpace({0, 0});
    const stage::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return stage::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

bool contains(const stage::Node* node, const stage::Vec2& world) {
    const stage::Vec2 local = node->convertToNodeSpace(world);
    const stage::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool intersects(const stage::Rect& a, const stage::Rect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

}  // namespace

HandGestures::HandGestures(stage::Node& seat, Hooks hooks)
    : seat_(seat), hooks_(std::move(hooks)) {}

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

const std::vector<CardSprite*>& HandGestures::sprites() const {
    static const std::vector<CardSprite*> none;
    return hand_ != nullptr ? hand_->getCardSprites() : none;
}

std::size_t HandGestures::findCardAt(const stage::Vec2& world) const {
    const auto& cards = sprites();
    for (std::size_t i = cards.size(); i-- > 0;) {
        if (contains(cards[i], world))
            return i;
    }
    return cards.size();
}

bool HandGestures::began(const stage::Touch& touch) {
    if (!isSeen())
        return false;
    touched_.assign(sprites().size(), false);
    if (!selectMode_)
        return true;
    const std::size_t index = findCardAt(touch.getLocation());
    if (index >= sprites().size())
        return false;
    touched_[index] = true;
    hooks_.flip(sprites()[index]);
    return hooks_.tapped();
}

void HandGestures::moved(const stage::Touch& touch) {
    const stage::Vec2 delta = touch.getDelta();
    if (!isSeen() || (std::fabs(delta.x) < FLT_EPSILON && std::fabs(delta.y) < FLT_EPSILON))
        return;
    const auto& cards = sprites();
    touched_.resize(cards.size(), false);
    const std::size_t index = findCardAt(touch.getLocation());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != index)
            touched_[i] = false;
    }
    if (index < cards.size()) {
        if (selectMode_ && !touched_[index])
            hooks_.flip(cards[index]);
        touched_[index] = true;
        if (!selectMode_ && dragCopy_ == nullptr)
            pickUp(cards[index]);
    }
    if (!selectMode_ && dragCopy_ != nullptr)
        drag(delta);
}

void HandGestures::pickUp(CardSprite* card) {
    dragCopy_ = card->clone();
    dragCopy_->setPosition(
        seat_.convertToNodeSpace(card->convertToWorldSpace(card->getAnchorPointInPoints())));
    seat_.addChild(dragCopy_);
    draggedCard_ = card;
    card->setOpacity(0);
}

void HandGestures::drag(const stage::Vec2& delta) {
    dragCopy_->runAction(
        stage::MoveTo::create(timing::DragFollow, dragCopy_->getPosition() + delta));
    const stage::Rect copyBox = worldBox(dragCopy_);
    const auto& cards = sprites();
    CardSprite* target = nullptr;
    for (std::size_t i = cards.size(); i-- > 0;) {
        if (cards[i] == draggedCard_)
            continue;
        stage::Rect box = worldBox(cards[i]);
        box.size.width *= timing::DropShare;
        if (intersects(box, copyBox))
            target = cards[i];
    }
    if (target != nullptr && hand_ != nullptr)
        hand_->arrangeCard(draggedCard_, target);
}

void HandGestures::ended() {
    if (isSeen() && !selectMode_ && dragCopy_ != nullptr)
        drop();
}

void HandGestures::drop() {
    dragCopy_->removeFromParent();
    dragCopy_ = nullptr;
    if (draggedCard_ != nullptr)
        draggedCard_->setOpacity(255);
    draggedCard_ = nullptr;
}

}  // namespace lanterra
