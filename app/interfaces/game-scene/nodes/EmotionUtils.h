#pragma once
// Showing an emotion: its picture appears at the container's origin for a
// while and then goes; several may show at once, each leaving on its own.
namespace stage {
class Node;
class Sprite;
}  // namespace stage

namespace lanterra {

class Emotion;

class EmotionUtils {
public:
    // Null when the picture is not loaded.
    static stage::Sprite* createEmotionSprite(const Emotion& emotion);
    static void showEmotionSprite(const Emotion& emotion, stage::Node* container, float duration);
};

}  // namespace lanterra
