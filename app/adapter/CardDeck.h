#pragma once
// The table's dealer: keeps the four seats and deals them their hands. The
// node that shows the table's cards implements the five-argument
// dealCards (it clears itself, then calls dealOnto with itself as the deck
// node); the dealing animation itself lives here, in one place.
//
// A subclass that overrides the abstract dealCards should say
// `using CardDeck::dealCards;` so that the three-argument form stays visible.
#include <array>
#include <functional>
#include <vector>

#include "engine/tarn/Types.h"

namespace stage {
class Node;
}

namespace lanterra {

class CardPlayer;

class CardDeck {
public:
    using CardCollection = engine::tarn::CardCollection;
    using Hands = std::array<CardCollection, engine::tarn::kPlayerCount>;

    static constexpr float DefaultCardDuration = 0.55f;
    static constexpr float DefaultCardDelay = 0.09f;

    virtual ~CardDeck() = default;
    void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands);
    // hands[i] belongs to the seat whose index is i.
    virtual void dealCards(const std::function<void()>& done, unsigned firstSeat,
                           const Hands& hands, float cardDuration, float cardDelay) = 0;

    void addPlayer(CardPlayer* player);
    void removePlayer(CardPlayer* player);
    void clearAllPlayers() { players_.clear(); }
    const std::vector<CardPlayer*>& getPlayers() const { return players_; }
    // Diagnoses more than four seats and two seats with one index.
    void verify() const;
    void notify(const std::function<void(CardPlayer*)>& function) const;

    // The players by seat index, starting with the seat `firstSeat`.
    std::vector<CardPlayer*> getDealingOrder(unsigned firstSeat) const;

protected:
    // Flies each seat's cards face down from the deck node's origin to the
    // seat, all four seats at once, notifying the seats on the way, and calls
    // `done` when the last card has landed.
    void dealOnto(stage::Node* deck, const std::function<void()>& done, unsigned firstSeat,
                  const Hands& hands, float cardDuration, float cardDelay);

private:
    std::vector<CardPlayer*> players_;
};

}  // namespace lanterra
