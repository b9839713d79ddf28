/*
 * Checks the numbering of the 52 cards and the text forms built on it. An id holds rank and suit
 * together: id / 4 counts the ranks from the 3 up to the 2, and id % 4 gives the suit in the order
 * ♠ ♣ ♦ ♥. Collections are checked as sets over those ids, and their saved form as a decimal mask
 * in which card n is bit n. The saving tests write into a KeyValueMap with save and read back with
 * convert or load, so a change to the numbering would alter stored values as well as descriptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/CardCollection.h"
#include "engine/core/Description.h"
#include "engine/core/Persistence.h"

namespace {

using Card = engine::core::Card<>;
using Collection = engine::core::CardCollection<>;
using engine::getDescription;

TEST(CardTest, IdsOrderRanksThenSuits) {
    EXPECT_EQ(getDescription(Card{0}), "3♠");
    EXPECT_EQ(getDescription(Card{51}), "2♥");
    EXPECT_EQ(getDescription(Card{47}), "A♥");
    EXPECT_EQ(getDescription(Card{48}), "2♠");
    EXPECT_EQ(getDescription(Card{43}), "K♥");
    // The two beats the ace whatever the suits: 47 / 4 is 11 and 48 / 4 is 12.
    EXPECT_LT(Card{47}, Card{48});
    EXPECT_TRUE(Card{48}.isTwo());
    EXPECT_FALSE(Card{47}.isTwo());
}

TEST(CardTest, EveryCardHasRankSuitAndColour) {
    const char* ranks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    const char* suits[] = {"♠", "♣", "♦", "♥"};
    for (unsigned id = 0; id < 52; ++id) {
        SCOPED_TRACE(id);
        Card card{id};
        EXPECT_EQ(getDescription(card), std::string(ranks[id / 4]) + suits[id % 4]);
        // Remainders 2 and 3 are the red suits: card 30 has 30 % 4 = 2 and is the 10♦.
        EXPECT_EQ(card.isRed(), id % 4 >= 2);
        for (unsigned other = 0; other < 52; ++other) {
            EXPECT_EQ(card.isSameRank(Card{other}), id / 4 == other / 4);
            EXPECT_EQ(card.isSameSuit(Card{other}), id % 4 == other % 4);
            EXPECT_EQ(card.isSameColor(Card{other}), (id % 4 >= 2) == (other % 4 >= 2));
        }
    }
}

TEST(CardTest, RankOrderConversion) {
    using Order = engine::core::StandardRankOrder;
    // The order counts from the 3 but the converted value counts from the ace, so order 0 becomes
    // 2 and the last two orders wrap round to 0 and 1.
    EXPECT_EQ(Order::convertFromOrder(0), 2u);   // the 3
    EXPECT_EQ(Order::convertFromOrder(11), 0u);  // the A
    EXPECT_EQ(Order::convertFromOrder(12), 1u);  // the 2
    try {
        Order::convertFromOrder(13);
        // Reached when the call returns normally; without it a missing range check would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "order must be in range [0, Count)");
    }
}

TEST(CardTest, CollectionDescriptionsAndEnumeration) {
    EXPECT_EQ(getDescription(Collection{}), "empty");
    // Cards are listed by rising id, not in the order given: 31 is 7 * 4 + 3, the 10♥, and follows
    // card 0.
    EXPECT_EQ(getDescription(Collection::of(Card{31}, Card{0})), "3♠ 10♥");
    EXPECT_EQ(engine::getCards<52>(Collection{}).size(), 0u);
    auto all = engine::getCards<52>(Collection::deck());
    ASSERT_EQ(all.size(), 52u);
    for (unsigned i = 0; i < 52; ++i)
        EXPECT_EQ(all[i].id, i);
    Collection some = Collection::of(Card{5}, Card{9}, Card{40});
    EXPECT_EQ(some[0].id, 5u);
    EXPECT_EQ(some[2].id, 40u);
    EXPECT_EQ(some.size(), 3u);
    EXPECT_TRUE(some.contains(Collection::of(Card{9})));
    EXPECT_FALSE(some.contains(Collection::of(Card{10})));
}

TEST(CardTest, SavedFormIsTheMaskInDecimal) {
    // Card 51 alone is 2^51 = 2251799813685248, and the full deck is 2^52 - 1 = 4503599627370495.
    struct Case {
        Collection cards;
        const char* text;
    } cases[] = {
        {Collection{}, "0"},
        {Collection::of(Card{0}), "1"},
        {Collection::of(Card{51}), "2251799813685248"},
        {Collection::deck(), "4503599627370495"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::KeyValueMap map;
        engine::save(map, "k", c.cards);
        EXPECT_EQ(map["k"], c.text);
        // Starts with a value unlike any expected one, so a conversion that left its target alone
        // would show.
        Collection back{123};
        engine::convert(map["k"], back);
        EXPECT_EQ(back, c.cards);
    }
}

TEST(CardTest, CardConversionTakesTheLowestBit) {
    engine::KeyValueMap map;
    engine::save(map, "card", Card{17});
    Card card;
    engine::convert(map["card"], card);
    EXPECT_EQ(card.id, 17u);
    // 12 is binary 1100, so bits 2 and 3 are set; the lower one gives card 2.
    engine::convert("12", card);
    EXPECT_EQ(getDescription(card), "3♦");
}

TEST(CardTest, ValueEncodings) {
    engine::KeyValueMap map;
    engine::save(map, "u", 4294967295u);
    engine::save(map, "i", -7);
    engine::save(map, "f", -4.5f);
    engine::save(map, "b", true);
    EXPECT_EQ(map["u"], "4294967295");
    EXPECT_EQ(map["i"], "-7");
    EXPECT_EQ(map["f"], "-4.500000");
    EXPECT_EQ(map["b"], "1");
    float f = 0;
    EXPECT_TRUE(engine::load(map, "f", f));
    // -4.5 has an exact binary form, so the trip through six decimals loses nothing and plain
    // equality holds.
    EXPECT_EQ(f, -4.5f);
    bool b = false;
    EXPECT_TRUE(engine::load(map, "b", b));
    EXPECT_TRUE(b);
    // A missing key returns false and leaves the target as it was, so a caller can preset a
    // default.
    unsigned untouched = 9;
    EXPECT_FALSE(engine::load(map, "missing", untouched));
    EXPECT_EQ(untouched, 9u);
    // Garbled numbers read as zero rather than failing.
    unsigned garbled = 9;
    engine::convert("abc", garbled);
    EXPECT_EQ(garbled, 0u);
    // Stored masks never bring in bits beyond the deck.
    Collection cut;
    // The text is 2^64 - 1, all 64 bits set; the 52 lowest survive.
    engine::convert("18446744073709551615", cut);
    EXPECT_EQ(cut, Collection::deck());
}

// The vector has room for 4 but at() checks against the current size, so index 1 is already out of
// range after one push.
TEST(StaticVectorTest, BoundsTestedAccess) {
    engine::StaticVector<int, 4> v;
    v.push_back(3);
    EXPECT_EQ(v.at(0), 3);
    try {
        (void)v.at(1);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "static_vector");
    }
}

}  // namespace
