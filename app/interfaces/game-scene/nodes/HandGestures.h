#pragma once
// The finger on the human seat's hand. In select mode a tap flips the card
// under it and a slide flips each card it enters; in rearrange mode the card
// under the finger is picked up as a copy that follows it, and the card
// lands before the card whose left share the copy touches. Which card is
// selected is the seat's business: the gestures only ask it to flip one.
#include <functional>
#include <vector>

#include "gx/node/NodeFunctions.h"

namespace stage {
class Node;
class Touch;
struct Vec2;
}  // namespace stage

namespace lanterra {

class CardSprite;
class CardSpriteCollection;

class HandGestures {
public:
    struct Hooks {
        // Flips the selection of a card.
        std::function<void(CardSprite*)> flip;
        // After the tap that starts a gesture: whether a slide may follow.
        std::function<bool()> tapped;
    };

    // The drag copy is added to `seat`.
    HandGestures(stage::Node& seat, Hooks hooks);

    void setHand(CardSpriteCollection* hand) { hand_ = hand; }
    // Hears the touches with the seat's priority in the scene; deaf until
    // enabled.
    void listen();
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Touches are ignored while the seat is not seen. Whether the gesture
    // that starts with `touch` goes on.
    bool began(const stage::Touch& touch);
    void moved(const stage::Touch& touch);
    void ended();

    bool isSelectMode() const { return selectMode_; }
    void toggleMode() { selectMode_ = !selectMode_; }
    CardSprite* getDragCopy() const { return dragCopy_; }

private:
    bool isSeen() const;
    const std::vector<CardSprite*>& sprites() const;
    // The top-most hand card under a point in world space, or the card count.
    std::size_t findCardAt(const stage::Vec2& world) const;
    void pickUp(CardSprite* card);
    void drag(const stage::Vec2& delta);
    void drop();

    stage::Node& seat_;
    Hooks hooks_;
    CardSpriteCollection* hand_ = nullptr;
    gx::UniqueListener listener_;
    bool selectMode_ = true;
    // One flag a card: whether the finger is still on it in this gesture.
    std::vector<bool> touched_;
    CardSprite* dragCopy_ = nullptr;
    CardSprite* draggedCard_ = nullptr;
};

}  // namespace lanterra
