/*
 * Deals the hands as an animation and reports its progress to the players. The short dealCards
 * adds default timings and calls the virtual one, which relies on dealOnto. That schedules one
 * sprite per dealt card up front, through growing delays, and a timer on the deck node that closes
 * the deal. Players hear of the start at once, of each card as its flight ends, and then of the
 * finish.
 */
#include "app/adapter/CardDeck.h"

#include <algorithm>

#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/interfaces/game-scene/cards/CardTimings.h"
#include "app/interfaces/game-scene/nodes/CardPlayer.h"
#include "app/services/ServiceLocator.h"
#include "gx/action/Sequence.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/Spawn.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Node.h"

namespace lanterra {

namespace {

using engine::tarn::Card;

// One card's flight: wait its turn, then fly, spin and fade out together.
stage::FiniteTimeAction* dealFlight(const stage::Vec2& target, float duration) {
    // The wait and the fade add up to duration, so the card turns fully transparent just as it
    // reaches the target.
    auto* fade = gx::Sequence::create()
                     ->delay(timing::DealFadeStart * duration)
                     ->then(stage::FadeOut::create((1 - timing::DealFadeStart) * duration));
    return stage::Spawn::create(gx::Sequence::create()->then([] {
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::DealCard);
    }),
                                fade, stage::MoveTo::create(duration, target),
                                stage::RotateBy::create(duration, timing::DealSpin));
}

}  // namespace

void CardDeck::dealCards(const std::function<void()>& done, unsigned firstSeat,
                         const Hands& hands) {
    dealCards(done, firstSeat, hands, DefaultCardDuration, DefaultCardDelay);
}

void CardDeck::addPlayer(CardPlayer* player) {
    if (std::find(players_.begin(), players_.end(), player) != players_.end())
        STAGE_ASSERT_FAIL();
    players_.push_back(player);
}

void CardDeck::removePlayer(CardPlayer* player) {
    auto found = std::find(players_.begin(), players_.end(), player);
    if (found == players_.end()) {
        STAGE_ASSERT_FAIL();
        return;
    }
    players_.erase(found);
}

void CardDeck::verify() const {
    if (players_.size() > engine::tarn::kPlayerCount)
        STAGE_ASSERT_FAIL();
    for (std::size_t i = 0; i < players_.size(); ++i) {
        for (std::size_t j = i + 1; j < players_.size(); ++j) {
            if (players_[i]->getPlayerIndex() == players_[j]->getPlayerIndex()) {
                STAGE_ASSERT_FAIL();
                return;
            }
        }
    }
}

// Walks the live list, so the function must not add or remove players.
void CardDeck::notify(const std::function<void(CardPlayer*)>& function) const {
    for (CardPlayer* player : players_)
        function(player);
}

// Sorts a copy, leaving players_ in joining order. Seats 0 to 3 with firstSeat 2 come out as 2, 3,
// 0, 1; a firstSeat nobody holds leaves plain index order.
std::vector<CardPlayer*> CardDeck::getDealingOrder(unsigned firstSeat) const {
    std::vector<CardPlayer*> order = players_;
    std::stable_sort(order.begin(), order.end(), [](const CardPlayer* a, const CardPlayer* b) {
        return a->getPlayerIndex() < b->getPlayerIndex();
    });
    auto first = std::find_if(order.begin(), order.end(), [firstSeat](const CardPlayer* p) {
        return p->getPlayerIndex() == firstSeat;
    });
    if (first != order.end())
        std::rotate(order.begin(), first, order.end());
    return order;
}

void CardDeck::dealOnto(stage::Node* deck, const std::function<void()>& done, unsigned firstSeat,
                        const Hands& hands, float cardDuration, float cardDelay) {
    notify([](CardPlayer* player) { player->onDealingCardStarted(); });
    int zOrder = timing::DealTopZOrder;
    for (CardPlayer* player : getDealingOrder(firstSeat)) {
        const unsigned seat = player->getPlayerIndex();
        if (seat >= hands.size())
            continue;
        // The sprites become children of the deck, so the target must be in the deck's
        // coordinates.
        const stage::Vec2 target = deck->convertToNodeSpace(player->getDealingPosition());
        float delay = 0;
        for (Card card : engine::getCards<13>(hands[seat])) {
            CardSprite* sprite = CardSprite::getSprite();
            sprite->setState(CardState::Back);
            sprite->setPosition(0, 0);
            sprite->setScale(timing::DealScale);
            sprite->setOpacity(255);
            sprite->runAction(
                gx::Sequence::create()
                    ->delay(delay)
                    ->then(dealFlight(target, cardDuration))
                    ->then([this, sprite, seat, card] {
                        notify([seat, card](CardPlayer* p) { p->onCardDealt(seat, card); });
                        CardSprite::recycleSprite(sprite);
                        sprite->removeFromParent();
                    }));
            // The falling z-order keeps earlier cards above later ones and the first seat's cards
            // above the next seat's. The dealing order decides this overlap, not the timing, as
            // the delay restarts at zero for each seat.
            deck->addChild(sprite, zOrder--);
            delay += cardDelay;
        }
    }
    // The last of n cards starts after n - 1 delays, so this ends one delay after it lands: 13
    // cards at the default timings have landed by 12 * 0.09 + 0.55 = 1.63 s, and the deal finishes
    // at 1.72 s.
    const float total = static_cast<float>(engine::tarn::kHandSize) * cardDelay + cardDuration;
    // done is captured by value, as the caller's function may be gone by then; an empty one is
    // allowed.
    deck->runAction(gx::Sequence::create()->delay(total)->then([this, done] {
        notify([](CardPlayer* player) { player->onDealingCardFinished(); });
        if (done)
            done();
    }));
}

}  // namespace lanterra
