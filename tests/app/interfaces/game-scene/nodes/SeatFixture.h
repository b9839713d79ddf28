/*
 * Extends the card fixture with a table, a node to deal onto and a dealer. SetUp leaves the table
 * empty; seatEveryone then loads the seats, adds them to the table and to the dealer in seat
 * order, and registers them for events. The seat pointers are not owning: the scene tree keeps the
 * nodes, so they must not be used after TearDown removes the scene's children.
 */
#pragma once
// The four seats loaded from their scene files on a 480 × 320 table, a
// dealer that deals onto a node in the middle, and a seeded deal.
#include "app/adapter/CardDeck.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "tests/app/interfaces/game-scene/cards/CardsFixture.h"

namespace lanterra::testing {

// Deals onto its own node, as the played-cards area does.
class TestDeck : public CardDeck {
public:
    using CardDeck::dealCards;
    explicit TestDeck(stage::Node* node) : node_(node) {}
    void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands,
                   float cardDuration, float cardDelay) override {
        verify();
        dealOnto(node_, done, firstSeat, hands, cardDuration, cardDelay);
    }

private:
    // Not owned; the table it was added to keeps it alive.
    stage::Node* node_;
};

class SeatFixture : public CardsFixture {
protected:
    void SetUp() override {
        CardsFixture::SetUp();
        table_ = stage::Layout::create();
        table_->setContentSize({480, 320});
        scene_->addChild(table_);
        deckNode_ = stage::Node::create();
        deckNode_->setPosition(240, 180);
        table_->addChild(deckNode_);
    }
    void seatEveryone(engine::tarn::PointMode mode = engine::tarn::PointMode::Casino) {
        user_ = openUserPlayer(mode);
        // A fatal check returns from this function alone: the calling test goes on, with the seats
        // not yet loaded still null.
        ASSERT_NE(user_, nullptr);
        table_->addChild(user_);
        for (unsigned seat = 1; seat < 4; ++seat) {
            ai_[seat] = openAiPlayer(seat, mode);
            ASSERT_NE(ai_[seat], nullptr) << seat;
            table_->addChild(ai_[seat]);
        }
        step(0);
        deck_ = std::make_unique<TestDeck>(deckNode_);
        deck_->addPlayer(user_);
        for (unsigned seat = 1; seat < 4; ++seat)
            deck_->addPlayer(ai_[seat]);
        // Events are registered last, when every seat is on the table and known to the dealer, so
        // no seat reacts to a deal before the others are in place.
        deck_->notify([](CardPlayer* player) { player->registerEvents(); });
    }

    // Thirteen cards a seat, each of the 52 dealt once. Seat 0 holds the three of spades; seat 1
    // holds the two of clubs as its only two, which the test of a frozen seat relies on.
    static engine::tarn::Hands seededHands() {
        return {parse("3s 3c 4d 4h 5s 5c 7d 8h 9s Jc Qd Kh 2s"),
                parse("3d 4s 6c 6d 7s 8c 9d 10h Js Qc Kd As 2c"),
                parse("3h 4c 5d 6h 7c 8d 9h 10s Jd Qh Ks Ac 2d"),
                parse("5h 6s 7h 8s 9c 10c 10d Jh Qs Kc Ad Ah 2h")};
    }

    stage::Layout* table_ = nullptr;
    stage::Node* deckNode_ = nullptr;
    UserPlayer* user_ = nullptr;
    // Indexed by seat number; entry 0 stays null because that seat is the user's.
    std::array<AiPlayer*, 4> ai_{};
    std::unique_ptr<TestDeck> deck_;
};

}  // namespace lanterra::testing
