/*
 * Tests the card deck on seats supplied by the shared fixture: how a deal runs over time, in which
 * order seats are served, whether sprites are recycled, and how misuse is reported. Deals are
 * driven by stepping time by hand, and misuse shows as a rise in the fixture's assertion count.
 */
#include <gtest/gtest.h>

#include "app/adapter/CardDeck.h"
#include "tests/app/interfaces/game-scene/nodes/SeatFixture.h"

namespace lanterra {
namespace {

class CardDeckTest : public testing::SeatFixture {};

TEST_F(CardDeckTest, DealsEveryCardFaceDownAndFinishesOnTime) {
    seatEveryone();
    int done = 0;
    deck_->dealCards([&] { ++done; }, 2, seededHands());
    // Advances no time, so the deal has started but no card can have arrived.
    step(0);
    EXPECT_EQ(deckNode_->getChildrenCount(), 52u) << "every card is in flight";
    for (stage::Node* child : deckNode_->getChildren()) {
        auto* sprite = dynamic_cast<CardSprite*>(child);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getState(), CardState::Back);
    }
    // One second is inside the deal: the callback has not run, yet a counter has already left 0.
    // The further 0.8 makes 1.8 seconds, just past the 1.72 the deal takes.
    run(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_NE(ai_[1]->getCounterLabel()->getString(), "0") << "the counters count up";
    run(0.8f);
    EXPECT_EQ(done, 1) << "1.72 seconds with the defaults";
    EXPECT_EQ(deckNode_->getChildrenCount(), 0u);
    // Seats 1 to 3 each end with 13 cards, a quarter of the 52.
    for (unsigned seat = 1; seat < 4; ++seat)
        EXPECT_EQ(ai_[seat]->getCounterLabel()->getString(), "13") << seat;
}

TEST_F(CardDeckTest, DealsInSeatOrderStartingWithTheFirstSeat) {
    seatEveryone();
    std::vector<unsigned> order;
    // Starting at seat 2 the order wraps around after seat 3, giving 2, 3, 0, 1.
    for (CardPlayer* player : deck_->getDealingOrder(2))
        order.push_back(player->getPlayerIndex());
    EXPECT_EQ(order, (std::vector<unsigned>{2, 3, 0, 1}));
    order.clear();
    for (CardPlayer* player : deck_->getDealingOrder(7))
        order.push_back(player->getPlayerIndex());
    EXPECT_EQ(order, (std::vector<unsigned>{0, 1, 2, 3})) << "no such seat: unrotated";
}

TEST_F(CardDeckTest, ADealAfterTheFirstMakesNoNewSprites) {
    seatEveryone();
    deck_->dealCards(nullptr, 0, seededHands());
    run(2.0f);
    // Counts are taken after the first deal has ended, when the pool has grown as far as one deal
    // needs. An equal created count then proves reuse, and an equal free count proves that no
    // sprite was kept.
    const std::size_t made = CardSprite::s_cardPool_->getCreatedCount();
    const std::size_t free = CardSprite::s_cardPool_->getFreeCount();
    deck_->dealCards(nullptr, 1, seededHands());
    run(2.0f);
    EXPECT_EQ(CardSprite::s_cardPool_->getCreatedCount(), made);
    EXPECT_EQ(CardSprite::s_cardPool_->getFreeCount(), free) << "every sprite came back";
}

TEST_F(CardDeckTest, ChecksItsSeats) {
    seatEveryone();
    struct Row {
        const char* what;
        bool listed;  // the user's seat is listed before
        std::function<void()> act;
    };
    const Row rows[] = {
        {"a seat added twice", true, [&] { deck_->addPlayer(user_); }},
        {"a seat that is not listed removed", false, [&] { deck_->removePlayer(user_); }},
    };
    // Each row starts from an empty deck, and the count is read after the preparation, so exactly
    // one assertion must come from the act itself.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        deck_->clearAllPlayers();
        if (row.listed)
            deck_->addPlayer(user_);
        const int before = assertions_;
        row.act();
        EXPECT_EQ(assertions_, before + 1);
    }
    deck_->clearAllPlayers();
    deck_->addPlayer(ai_[1]);
    deck_->addPlayer(ai_[2]);
    // Gives the second listed seat the index that ai_[1] is expected to have, so verify() meets a
    // duplicate.
    ai_[2]->setPlayerIndex(1);
    const int before = assertions_;
    deck_->verify();
    EXPECT_EQ(assertions_, before + 1) << "two seats with one index";
}

}  // namespace
}  // namespace lanterra
