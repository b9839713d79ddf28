/*
 * Puts an emotion's picture into a container and takes it away after a delay.
 */
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"

#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "gx/action/Sequence.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Sprite.h"

namespace lanterra {

stage::Sprite* EmotionUtils::createEmotionSprite(const Emotion& emotion) {
    return stage::Sprite::createWithSpriteFrameName(emotion.getTextureName());
}

void EmotionUtils::showEmotionSprite(const Emotion& emotion, stage::Node* container,
                                     float duration) {
    stage::Sprite* sprite = createEmotionSprite(emotion);
    // A picture that is not loaded or a missing container simply shows nothing.
    if (sprite == nullptr || container == nullptr)
        return;
    sprite->setPosition(0, 0);
    container->addChild(sprite);
    // The delayed step holds its own reference, so the sprite still exists when it runs, even if
    // the container has dropped it earlier.
    stage::RefPtr<stage::Sprite> shown(sprite);
    container->runAction(
        gx::Sequence::create()->delay(duration)->then([shown] { shown->removeFromParent(); }));
}

}  // namespace lanterra
