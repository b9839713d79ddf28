/*
 * Builds the opening position of a deal: deal() shuffles, hands out the cards and fixes the rules,
 * the leader and any required opening cards, then both build() overloads settle a hand that wins
 * as dealt. The setters only store overrides and return the builder for chaining; deal() reads
 * them later, so their order does not matter.
 */
#include "engine/tarn/StateBuilder.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/core/Random.h"

namespace engine::tarn {

StateBuilder& StateBuilder::setLastState(const State& last) {
    lastState_ = last;
    hasLastState_ = true;
    return *this;
}

StateBuilder& StateBuilder::setCardCollections(
    const std::array<CardCollection, kPlayerCount>& hands) {
    hands_ = hands;
    hasHands_ = true;
    return *this;
}

State StateBuilder::build() const {
    State state = deal();
    state.settleInstantWin(nullptr);
    return state;
}

State StateBuilder::build(core::EventList& events) const {
    State state = deal();
    // Queued before the settlement so that listeners get the deal ahead of its result.
    events.push_back(state.newGameEvent());
    state.settleInstantWin(&events);
    return state;
}

State StateBuilder::deal() const {
    std::array<unsigned, Card::kCount> deck;
    std::iota(deck.begin(), deck.end(), 0u);
    std::minstd_rand generator(core::random::drawSeed());
    std::shuffle(deck.begin(), deck.end(), generator);

    State state;
    state.setPointMode(pointMode_);
    state.setRules(hasLastState_ ? lastState_.getRules() : rules_);
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        CardCollection hand;
        // With hands of 13, seat 2 takes deck[26] to deck[38].
        for (unsigned k = 0; k < kHandSize; ++k)
            hand.insert(Card{deck[seat * kHandSize + k]});
        state.setCollection(seat, hasHands_ ? hands_[seat] : hand);
    }
    if (hasLastState_) {
        state.setNextPlayerIndex(lastState_.getFirstPlayerIndex());
        state.setRequiredCollection(lastState_.getNextRequiredCollection());
    } else {
        const CardCollection opening = CardCollection::of(Card{0});
        unsigned first = kNoPlayer;
        // first stays kNoPlayer when preset hands leave out Card{0}; settleInstantWin then starts
        // from seat 0.
        for (unsigned seat = 0; seat < kPlayerCount && first == kNoPlayer; ++seat) {
            if (state.getCollection(seat).contains(opening))
                first = seat;
        }
        state.setNextPlayerIndex(first);
        if (rules_.firstLead3s)
            state.setRequiredCollection(opening);
    }
    return state;
}

}  // namespace engine::tarn
