/*
 * Runs the attention effects of the human seat as actions on nodes and one repeating timer. The
 * arrow and the timer belong to a particular seat: the arrow is built once, then moved, shown and
 * hidden, and the timer is found again by its key. The other effects are static and work on the
 * nodes they are given, so whoever starts a pulse must also stop it.
 */
#include "app/interfaces/game-scene/nodes/SeatEffects.h"

#include <array>
#include <random>

#include "app/components/AnimationSpeed.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/services/ServiceLocator.h"
#include "engine/tarn/State.h"
#include "gx/action/Sequence.h"
#include "platform/core/actions/Blink.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateTo.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace lanterra {

namespace {

constexpr const char* ArrowFrame = "indicator-arrow.png";
// Named so that a dump of the table shows where it points.
constexpr const char* ArrowName = "actionIndicator";

}  // namespace

void SeatEffects::pointAt(const stage::Button* button) {
    if (button == nullptr)
        return;
    // If the frame cannot be loaded, arrow_ stays null and the next call tries again.
    if (arrow_ == nullptr) {
        arrow_ = stage::Sprite::createWithSpriteFrameName(ArrowFrame);
        if (arrow_ == nullptr)
            return;
        arrow_->setName(ArrowName);
        arrow_->setScale(timing::ArrowScale);
        // Scaling x from 0.4 to -0.4 and back mirrors the arrow through its thin edge, which looks
        // like a turn about its upright axis. One full turn takes a second.
        arrow_->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::ScaleTo::create(timing::ArrowFlipHalf, -timing::ArrowScale,
                                              timing::ArrowScale))
                ->then(stage::ScaleTo::create(timing::ArrowFlipHalf, timing::ArrowScale,
                                              timing::ArrowScale))));
        seat_.addChild(arrow_);
    }
    arrow_->setVisible(true);
    // The button's position is used unconverted, so the button must share the coordinate space of
    // the seat's children.
    arrow_->setPosition(button->getPosition() + stage::Vec2{0, timing::ArrowLift});
}

void SeatEffects::hideArrow() {
    if (arrow_ != nullptr)
        arrow_->setVisible(false);
}

void SeatEffects::startWaitingTaunt(stage::Node* container) {
    // The callback keeps the bare container pointer, so the timer has to be stopped before the
    // container goes away. UserPlayer::onExit does this.
    seat_.schedule(
        [container](float) {
            ServiceLocator::getAudio()->playSoundEffect(SoundEffect::TooSlow);
            EmotionUtils::showEmotionSprite(*emotions::Angry, container, timing::EmotionDuration);
        },
        AnimationSpeed::playerSeconds(timing::WaitingTooLong), WaitingSchedulerKey);
}

void SeatEffects::stopWaitingTaunt() {
    seat_.unschedule(WaitingSchedulerKey);
}

void SeatEffects::pulse(stage::Node* node) {
    // Two endless actions run side by side, a one-second swell and a 0.6-second rock, so they
    // drift in and out of step. Each call adds another pair; stop the node's actions before
    // pulsing it again.
    node->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(stage::ScaleTo::create(timing::PulseHalf, timing::PulseScale))
            ->then(stage::ScaleTo::create(timing::PulseHalf, 1.0f))));
    node->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(stage::RotateTo::create(timing::RockHalf, timing::RockAngle))
            ->then(stage::RotateTo::create(timing::RockHalf, -timing::RockAngle))));
}

void SeatEffects::stopPulse(stage::Node* node) {
    // This ends every action on the node, not just the pulse. The actions may stop in mid-swing,
    // hence the reset of scale and rotation.
    node->stopAllActions();
    node->setScale(1.0f);
    node->setRotation(0.0f);
}

void SeatEffects::blink(const std::vector<CardSprite*>& hand, const CardCollection& cards) {
    for (CardSprite* sprite : hand) {
        if (!cards.contains(sprite->getCard()))
            continue;
        // A highlight left by an earlier call is replaced, so repeated calls for one deal do not
        // pile up sprites on a card.
        sprite->removeChildByName(CardSprite::HilightName);
        stage::Sprite* hilight = stage::Sprite::createWithSpriteFrameName(CardSprite::HilightFrame);
        if (hilight == nullptr)
            continue;
        // Hidden until the delay has passed; otherwise the highlight would show steadily for a
        // second before blinking.
        hilight->setVisible(false);
        hilight->setPositionNormalized({0.5f, 0.5f});
        sprite->addChild(hilight, 0, CardSprite::HilightName);
        hilight->runAction(gx::Sequence::create()
                               ->delay(timing::BlinkDelay)
                               ->then(stage::Blink::create(timing::BlinkDuration,
                                                           static_cast<int>(timing::BlinkCount)))
                               ->then([hilight] { hilight->removeFromParent(); }));
    }
}

bool SeatEffects::isAlmostFrozen(const engine::tarn::State& state) {
    // Seat 0 is the user. Hands of 13, 8, 3 and 10 cards give true; 13, 4, 4 and 4 give false, as
    // four cards are not yet few enough.
    if (state.getCollection(0).size() != engine::tarn::kHandSize)
        return false;
    for (unsigned seat = 1; seat < engine::tarn::kPlayerCount; ++seat) {
        if (state.getCollection(seat).size() < timing::AlmostOutCards)
            return true;
    }
    return false;
}

void SeatEffects::showWorry(stage::Node* container) {
    static const std::array<Emotion*, 6> worried = {emotions::Cry,   emotions::Cry_2,
                                                    emotions::GG,    emotions::Oops,
                                                    emotions::Sweat, emotions::ChongMat};
    std::mt19937 generator(std::random_device{}());
    // Both bounds of the distribution are inclusive, so the upper one is the last index, 5, not
    // the size.
    std::uniform_int_distribution<std::size_t> pick(0, worried.size() - 1);
    EmotionUtils::showEmotionSprite(*worried[pick(generator)], container, timing::EmotionDuration);
}

}  // namespace lanterra
