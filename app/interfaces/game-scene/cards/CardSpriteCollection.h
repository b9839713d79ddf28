#pragma once
// A hand on the table: the set of cards it shows and one pooled card sprite
// per card, in display order (left to right), laid out in a straight row
// whose spacing shrinks to fit the widest extent allowed. The row re-lays
// with or without animation, sorts in three arrangement orders, moves one
// card to another place, and plays a short wave.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "platform/core/scene/Node.h"

namespace lanterra {

enum class SortOrder : std::uint32_t { ByValue = 0, Sequences = 1, Pairs = 2 };

class CardSpriteCollection : public stage::Node {
public:
    using Card = engine::tarn::Card;
    using CardCollection = engine::tarn::CardCollection;
    using Comparator = std::function<bool(const Card&, const Card&)>;

    static CardSpriteCollection* create();
    bool init() override;

    void setMaxWidth(float width) { maxWidth_ = width; }
    float getMaxWidth() const { return maxWidth_; }
    void setMaxDelta(float delta) { maxDelta_ = delta; }
    float getMaxDelta() const { return maxDelta_; }
    // Always -1: the row is straight.
    float getRadius() const { return radius_; }

    void addCard(const Card& card);
    void addCardSprite(CardSprite* sprite);
    void removeCard(const Card& card);
    void removeCardSprite(CardSprite* sprite);
    void addCollection(const CardCollection& cards);
    void removeCollection(const CardCollection& cards);
    // Cards in both the current and the target set keep their sprites.
    void setCardCollection(const CardCollection& target);

    const CardCollection& getCollection() const { return collection_; }
    const std::vector<CardSprite*>& getCardSprites() const { return cardSprites_; }
    std::vector<CardSprite*>& getCardSprites() { return cardSprites_; }
    // The first sprite showing the card, or null.
    CardSprite* findCardSprite(const Card& card) const;

    void setCardSelected(CardSprite* sprite, bool selected);
    std::vector<CardSprite*> getSelectedCardSprites() const;
    CardCollection getSelectedCardCollection() const;

    // Lays the row out; sprites start from the transform of the slot they
    // now occupy and move over `duration` seconds (0: at once).
    void rearrange(float duration, const Comparator& less, bool sort);
    static const Comparator& getDefaultCardComparator();
    // Moves `sprite` to just before `before` (to the end when `before` is
    // not in the row) and lays the row out at once.
    void arrangeCard(CardSprite* sprite, CardSprite* before);
    // Moves `sprite` to place `index` of the row (the last place when past
    // it); the others close ranks. Only across: a raised card stays raised.
    void moveCard(CardSprite* sprite, std::size_t index);
    // The place of the row whose uncovered strip holds `x` (in this node's
    // space); left of the row the first, right of it the last.
    std::size_t findSlot(float x) const;
    void sort(SortOrder order);
    void playWavingAnimation() const;

private:
    float maxWidth_ = 0;
    float maxDelta_ = 0;
    float radius_ = -1;
    CardCollection collection_;
    std::vector<CardSprite*> cardSprites_;
};

}  // namespace lanterra
