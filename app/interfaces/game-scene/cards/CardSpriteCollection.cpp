/*
 * Keeps a row of pooled card sprites in step with a set of cards and works out where each sprite
 * sits. addCard and removeCard change both the set and the sprite list, and the bulk calls go
 * through them, while addCardSprite and removeCardSprite touch the list alone. The list order is
 * the display order, which rearrange turns into z-orders and positions. Sorting by groups peels
 * combinations off a copy of the hand, one kind after another, so no card is grouped twice.
 */
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"

#include <algorithm>

#include "app/interfaces/game-scene/cards/CardTimings.h"
#include "engine/tarn/Generator.h"
#include "gx/action/Sequence.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/RotateTo.h"
#include "platform/core/actions/Spawn.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"

namespace lanterra {

namespace {

using engine::tarn::CardCollection;
using engine::tarn::find_all_tag;
using engine::tarn::find_optimized_tag;
using engine::tarn::Generator;

struct Transform {
    stage::Vec2 position;
    float rotation = 0;
};

// Four consecutive pairs first, else three; none when the hand has neither.
CardCollection firstDoubleSequence(const CardCollection& hand) {
    CardCollection eight;
    CardCollection six;
    Generator(hand).findDoubleSequences(
        [&](const CardCollection& c) {
            // Keeps the first find of each size and ignores other sizes: eight cards are four
            // pairs, six are three.
            if (c.size() == 8 && eight.empty())
                eight = c;
            else if (c.size() == 6 && six.empty())
                six = c;
        },
        find_optimized_tag{}, Generator::getDefaultDoubleSequencePredicate());
    return eight.empty() ? six : eight;
}

// Searches again after each removal, because taking one run changes what the remaining cards can
// form. Each pass shrinks `rest`, so the loop ends.
CardCollection takeDoubleSequences(CardCollection& rest) {
    CardCollection grouped;
    while (!rest.empty()) {
        const CardCollection found = firstDoubleSequence(rest);
        if (found.empty())
            break;
        grouped |= found;
        rest -= found;
    }
    return grouped;
}

CardCollection takeFoaks(CardCollection& rest) {
    CardCollection grouped;
    Generator(rest).findFoaks([&](const CardCollection& c) { grouped |= c; }, find_all_tag{});
    rest -= grouped;
    return grouped;
}

CardCollection takeLongestSequence(CardCollection& rest) {
    CardCollection longest;
    Generator(rest).findSequences(
        [&](const CardCollection& c) {
            // The strict comparison keeps the first of several equally long sequences.
            if (c.size() > longest.size())
                longest = c;
        },
        find_optimized_tag{}, Generator::getDefaultSequencePredicate());
    rest -= longest;
    return longest;
}

CardCollection takePairs(CardCollection& rest) {
    CardCollection grouped;
    Generator(rest).findPairs(
        [&](const CardCollection& c) {
            // The search can report overlapping pairs: for three cards a, b, c of one rank, taking
            // a-b rules out a-c and b-c, so one card stays in `rest`.
            if ((grouped & c).empty())
                grouped |= c;
        },
        find_all_tag{});
    rest -= grouped;
    return grouped;
}

}  // namespace

CardSpriteCollection* CardSpriteCollection::create() {
    auto* collection = stage::makeAutoreleased<CardSpriteCollection>();
    collection->init();
    return collection;
}

bool CardSpriteCollection::init() {
    const float width = stage::Director::getInstance().getWinSize().width;
    maxWidth_ = width;
    maxDelta_ = width;
    radius_ = -1;
    return stage::Node::init();
}

void CardSpriteCollection::addCard(const Card& card) {
    CardSprite* sprite = CardSprite::getSprite();
    sprite->setCard(card);
    sprite->setState(CardState::Face);
    addCardSprite(sprite);
    collection_.insert(card);
}

void CardSpriteCollection::addCardSprite(CardSprite* sprite) {
    addChild(sprite);
    cardSprites_.push_back(sprite);
}

void CardSpriteCollection::removeCard(const Card& card) {
    CardSprite* sprite = findCardSprite(card);
    if (sprite == nullptr)
        return;
    collection_ -= CardCollection::of(card);
    removeCardSprite(sprite);
}

void CardSpriteCollection::removeCardSprite(CardSprite* sprite) {
    // Keeps the sprite alive while it moves from the row to the pool.
    stage::RefPtr<CardSprite> held(sprite);
    removeChild(sprite, false);
    CardSprite::recycleSprite(sprite);
    std::erase(cardSprites_, sprite);
}

void CardSpriteCollection::addCollection(const CardCollection& cards) {
    for (Card card : engine::getCards<52>(cards))
        addCard(card);
}

void CardSpriteCollection::removeCollection(const CardCollection& cards) {
    for (Card card : engine::getCards<52>(cards))
        removeCard(card);
}

void CardSpriteCollection::setCardCollection(const CardCollection& target) {
    // A copy, because removeCollection changes collection_ before the second difference is taken.
    // Showing {A, B, C} with target {B, C, D} removes A and adds D.
    const CardCollection current = collection_;
    removeCollection(current - target);
    addCollection(target - current);
}

CardSprite* CardSpriteCollection::findCardSprite(const Card& card) const {
    auto found = std::find_if(cardSprites_.begin(), cardSprites_.end(),
                              [&](const CardSprite* sprite) { return sprite->getCard() == card; });
    return found == cardSprites_.end() ? nullptr : *found;
}

void CardSpriteCollection::setCardSelected(CardSprite* sprite, bool selected) {
    sprite->setSelected(selected);
}

std::vector<CardSprite*> CardSpriteCollection::getSelectedCardSprites() const {
    std::vector<CardSprite*> selected;
    std::copy_if(cardSprites_.begin(), cardSprites_.end(), std::back_inserter(selected),
                 [](const CardSprite* sprite) { return sprite->isSelected(); });
    return selected;
}

CardSpriteCollection::CardCollection CardSpriteCollection::getSelectedCardCollection() const {
    CardCollection selected;
    for (const CardSprite* sprite : cardSprites_) {
        if (sprite->isSelected())
            selected.insert(sprite->getCard());
    }
    return selected;
}

void CardSpriteCollection::rearrange(float duration, const Comparator& less, bool sort) {
    const std::size_t n = cardSprites_.size();
    if (n == 0)
        return;
    // Taken before the sort and indexed by place, not by sprite: after sorting, the sprite at i
    // starts from where the old one at i stood.
    std::vector<Transform> before(n);
    for (std::size_t i = 0; i < n; ++i)
        before[i] = {cardSprites_[i]->getPosition(), cardSprites_[i]->getRotation()};
    if (n >= 2) {
        if (sort) {
            std::sort(cardSprites_.begin(), cardSprites_.end(),
                      [&](const CardSprite* a, const CardSprite* b) {
                          return less(a->getCard(), b->getCard());
                      });
        }
        for (std::size_t i = 0; i < n; ++i)
            cardSprites_[i]->setLocalZOrder(static_cast<int>(i));
    }
    const float width = cardSprites_.front()->getContentSize().width;
    // Spreads the cards over maxWidth_, but no further apart than maxDelta_. With maxWidth_ 480,
    // card width 60 and 13 cards, delta is at most 420 / 12 = 35, and left is then -12 x 35 / 2 =
    // -210. A single card skips the division by zero and sits at 0.
    const float delta =
        n >= 2 ? std::min(maxDelta_, (maxWidth_ - width) / static_cast<float>(n - 1)) : 0.0f;
    const float left = -static_cast<float>(n - 1) * delta / 2;
    std::vector<Transform> after(n);
    for (std::size_t i = 0; i < n; ++i) {
        after[i] = {{left + static_cast<float>(i) * delta, 0.0f}, 0.0f};
        cardSprites_[i]->setPosition(after[i].position);
        cardSprites_[i]->setRotation(after[i].rotation);
    }
    // The sprites must already stand in their new places here, since the extent is measured from
    // them. The shift fits the row to the anchor: none at 0.5, half the width to the right at 0.
    const stage::Rect bounds = gx::getCascadeContentSize(this, 1);
    const stage::Vec2 shift{(0.5f - getAnchorPoint().x) * bounds.size.width,
                            (0.5f - getAnchorPoint().y) * bounds.size.height};
    for (std::size_t i = n; i-- > 0;) {
        CardSprite* sprite = cardSprites_[i];
        sprite->setPosition(before[i].position);
        sprite->setRotation(before[i].rotation);
        // Ends an earlier slide or a running wave, which would otherwise keep changing the
        // position alongside the new move.
        sprite->stopAllActions();
        const stage::Vec2 target = after[i].position + shift;
        if (duration != 0) {
            sprite->runAction(stage::Spawn::create(stage::MoveTo::create(duration, target),
                                                   stage::RotateTo::create(duration, 0.0f)));
        } else {
            sprite->setPosition(target);
            sprite->setRotation(after[i].rotation);
        }
    }
}

const CardSpriteCollection::Comparator& CardSpriteCollection::getDefaultCardComparator() {
    static const Comparator byValue = [](const Card& a, const Card& b) { return a.id < b.id; };
    return byValue;
}

void CardSpriteCollection::arrangeCard(CardSprite* sprite, CardSprite* before) {
    auto from = std::find(cardSprites_.begin(), cardSprites_.end(), sprite);
    if (from == cardSprites_.end())
        return;
    // Erased before the search for `before`, since erasing invalidates iterators. A sprite given
    // as its own `before` is then not found and goes to the end.
    cardSprites_.erase(from);
    auto to = std::find(cardSprites_.begin(), cardSprites_.end(), before);
    cardSprites_.insert(to, sprite);
    rearrange(0, getDefaultCardComparator(), false);
}

namespace {

// Sorted by x, so entry i is place i from the left even where the sprites do not stand in list
// order.
std::vector<float> slotCentres(const std::vector<CardSprite*>& sprites) {
    std::vector<float> centres;
    for (const CardSprite* sprite : sprites)
        centres.push_back(sprite->getPositionX());
    std::sort(centres.begin(), centres.end());
    return centres;
}

}  // namespace

void CardSpriteCollection::moveCard(CardSprite* sprite, std::size_t index) {
    auto from = std::find(cardSprites_.begin(), cardSprites_.end(), sprite);
    if (from == cardSprites_.end())
        return;
    // The places are read first and handed out again after the move. With A, B, C, D at 0, 35, 70,
    // 105, moving A to index 2 gives B, C, A, D at those same four places.
    const std::vector<float> centres = slotCentres(cardSprites_);
    cardSprites_.erase(from);
    // The list is one shorter here: of five cards, index 9 becomes 4, the end.
    cardSprites_.insert(cardSprites_.begin() + std::min(index, cardSprites_.size()), sprite);
    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        cardSprites_[i]->setLocalZOrder(static_cast<int>(i));
        cardSprites_[i]->setPositionX(centres[i]);
    }
}

std::size_t CardSpriteCollection::findSlot(float x) const {
    if (cardSprites_.empty())
        return 0;
    const std::vector<float> centres = slotCentres(cardSprites_);
    const float halfWidth = cardSprites_.front()->getContentSize().width / 2;
    std::size_t slot = 0;
    for (std::size_t i = 1; i < centres.size(); ++i) {
        // Each card covers part of the one to its left, so a strip begins at the card's left edge.
        // With centres -35, 0, 35 and width 60, places 1 and 2 begin at -30 and 5: x = 4 gives 1,
        // x = 5 gives 2.
        if (x >= centres[i] - halfWidth)
            slot = i;
    }
    return slot;
}

void CardSpriteCollection::sort(SortOrder order) {
    if (collection_.empty())
        return;
    CardCollection rest = collection_;
    CardCollection grouped;
    if (order == SortOrder::ByValue) {
        rearrange(timing::SortDuration, getDefaultCardComparator(), true);
    } else {
        // Sorts without animation, so the grouped cards, which keep their sprites, stay in value
        // order.
        rearrange(0, getDefaultCardComparator(), true);
        // Each step removes its cards from `rest`, so the order sets the priority: cards used in a
        // double sequence are no longer open to takeFoaks.
        grouped |= takeDoubleSequences(rest);
        grouped |= takeFoaks(rest);
        if (!rest.empty())
            grouped |= order == SortOrder::Sequences ? takeLongestSequence(rest) : takePairs(rest);
    }
    const CardCollection moved = collection_ - grouped;
    // Taking the other cards out and adding them again puts them behind the grouped ones in the
    // list. They come back unselected at (0, 0), and the last rearrange slides them to their
    // places without sorting again.
    removeCollection(moved);
    addCollection(moved);
    rearrange(timing::SortDuration, getDefaultCardComparator(), false);
}

void CardSpriteCollection::playWavingAnimation() const {
    float delay = 0;
    for (CardSprite* sprite : cardSprites_) {
        // The two hops are relative and equal, so a card returns to the height it had, raised or
        // not. With the current timings card 3 starts at 0.15 s and lands at 0.36 s, so the hops
        // of neighbours overlap.
        sprite->runAction(gx::Sequence::create()
                              ->delay(delay)
                              ->then(stage::ActionEase::backIn(stage::MoveBy::create(
                                  timing::WaveHalfDuration, {0, timing::WaveHeight})))
                              ->delay(timing::WavePause)
                              ->then(stage::ActionEase::backIn(stage::MoveBy::create(
                                  timing::WaveHalfDuration, {0, -timing::WaveHeight}))));
        delay += timing::WaveStep;
    }
}

}  // namespace lanterra
