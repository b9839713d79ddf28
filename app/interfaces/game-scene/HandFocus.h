#pragma once
// The keyboard's place in the user's hand: one card at a time carries the
// focus ring. The focus follows a card, not a place, so sorting keeps it on
// the same card; when that card leaves the hand the focus falls to the card
// now in its place.
#include <optional>
#include <vector>

#include "engine/tarn/Types.h"

namespace lanterra {

class CardSprite;

class HandFocus {
public:
    using Card = engine::tarn::Card;

    // The hand's cards from left to right.
    static std::vector<CardSprite*> inRowOrder(const std::vector<CardSprite*>& hand);

    // Moves `step` cards along the row (the first move lands on an end).
    CardSprite* move(const std::vector<CardSprite*>& hand, int step);
    // The first card of the rank (0 = three .. 12 = two) from the focus on
    // that is not raised yet, or null.
    CardSprite* nextOfRank(const std::vector<CardSprite*>& hand, unsigned rank);
    // The focused card, or null.
    CardSprite* focused(const std::vector<CardSprite*>& hand);
    void focus(const std::vector<CardSprite*>& hand, CardSprite* sprite);
    // Draws the ring again where the focus now is, after the hand changed.
    void refresh(const std::vector<CardSprite*>& hand);
    // A new deal starts without a focus.
    void clear() { card_.reset(); }

private:
    // The focused card's place in the row, or the place it left.
    std::optional<std::size_t> place(const std::vector<CardSprite*>& row);

    std::optional<Card> card_;
    std::size_t lastPlace_ = 0;
};

}  // namespace lanterra
