#pragma once
// The finger on the human seat's hand. A tap flips the card under it and a
// slide along the row flips each card it enters. A card pulled out of the
// row (the finger leaves the row up or down), or held still under the
// finger for a moment, is picked up instead: the selection goes back to
// what it was before the touch, a copy of the card follows the finger, and
// the card takes the place in the row the finger points at. In rearrange
// mode every drag moves a card and nothing is selected. Which card is
// selected is the seat's business: the gestures only ask it to flip one.
#include <functional>
#include <vector>

#include "gx/node/NodeFunctions.h"
#include "platform/core/base/Vec2.h"

namespace stage {
class Node;
class Touch;
}  // namespace stage

namespace lanterra {

class CardSprite;
class CardSpriteCollection;

class HandGestures {
public:
    static constexpr const char* LongPressKey = "hand-long-press";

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
    bool hasLeftTheRow(const stage::Vec2& world) const;
    void slide(const stage::Vec2& world);
    void pickUp(CardSprite* card);
    void restoreSelection();
    void drag(const stage::Vec2& world);
    void drop();

    stage::Node& seat_;
    Hooks hooks_;
    CardSpriteCollection* hand_ = nullptr;
    gx::UniqueListener listener_;
    bool selectMode_ = true;
    // One flag a card: whether the finger is still on it in this gesture.
    std::vector<bool> touched_;
    // The card the touch began on, and the selection before the touch.
    CardSprite* pressedCard_ = nullptr;
    std::vector<CardSprite*> selectedBefore_;
    bool slideAllowed_ = false;
    stage::Vec2 pressedAt_;
    CardSprite* dragCopy_ = nullptr;
    CardSprite* draggedCard_ = nullptr;
    // From the finger to the copy's centre, in the seat's space.
    stage::Vec2 grabOffset_;
};

}  // namespace lanterra
