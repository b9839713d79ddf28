/*
 * Keeps the keyboard focus on a card of the hand by remembering the card itself and the last place
 * it was found at. Every query sorts the hand afresh from left to right and looks the card up
 * there, so no sprite pointer is held between calls and sprites may come and go. The ring itself
 * is drawn only through focus, which the moves and refresh go through.
 */
#include "app/interfaces/game-scene/HandFocus.h"

#include <algorithm>

#include "app/interfaces/game-scene/cards/CardSprite.h"

namespace lanterra {

std::vector<CardSprite*> HandFocus::inRowOrder(const std::vector<CardSprite*>& hand) {
    std::vector<CardSprite*> row = hand;
    // The stable sort keeps cards at the same x in hand order, so the row does not change between
    // calls.
    std::stable_sort(row.begin(), row.end(), [](const CardSprite* a, const CardSprite* b) {
        return a->getPositionX() < b->getPositionX();
    });
    return row;
}

std::optional<std::size_t> HandFocus::place(const std::vector<CardSprite*>& row) {
    if (!card_ || row.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i]->getCard() == *card_) {
            lastPlace_ = i;
            return i;
        }
    }
    // The card has left the hand. With the focus on place 4 of five cards, playing it leaves four,
    // and min(4, 3) gives the new last card.
    return std::min(lastPlace_, row.size() - 1);
}

CardSprite* HandFocus::focused(const std::vector<CardSprite*>& hand) {
    const auto row = inRowOrder(hand);
    const auto at = place(row);
    return at ? row[*at] : nullptr;
}

void HandFocus::focus(const std::vector<CardSprite*>& hand, CardSprite* sprite) {
    for (CardSprite* each : hand)
        each->setFocused(each == sprite);
    // A null sprite takes the ring off all cards but keeps the remembered card, so a later refresh
    // can bring the ring back.
    if (sprite == nullptr)
        return;
    card_ = sprite->getCard();
    // Called for its side effect: it stores the place that the fallback needs once the card is
    // gone.
    place(inRowOrder(hand));
}

void HandFocus::refresh(const std::vector<CardSprite*>& hand) {
    if (!card_)
        return;
    CardSprite* sprite = focused(hand);
    if (sprite != nullptr && !sprite->isFocused())
        focus(hand, sprite);
}

CardSprite* HandFocus::move(const std::vector<CardSprite*>& hand, int step) {
    const auto row = inRowOrder(hand);
    if (row.empty())
        return nullptr;
    const auto at = place(row);
    const int size = static_cast<int>(row.size());
    // Without a focus a step to the right starts at the first card and any other step at the last.
    // Otherwise the move stops at the ends and does not wrap.
    const int next =
        !at ? (step > 0 ? 0 : size - 1) : std::clamp(static_cast<int>(*at) + step, 0, size - 1);
    focus(hand, row[next]);
    return row[next];
}

CardSprite* HandFocus::nextOfRank(const std::vector<CardSprite*>& hand, unsigned rank) {
    const auto row = inRowOrder(hand);
    const auto at = place(row);
    const std::size_t start = at ? *at : 0;
    for (std::size_t k = 0; k < row.size(); ++k) {
        // The search begins at the focused card itself and wraps: from place 3 of five it tries 3,
        // 4, 0, 1, 2.
        CardSprite* sprite = row[(start + k) % row.size()];
        if (sprite->getCard().rank().value == rank && !sprite->isSelected())
            return sprite;
    }
    return nullptr;
}

}  // namespace lanterra
