/*
 * Checks Checker from two sides. Tables of card text state the expected kind, beating relation or
 * special property of a hand, and the kind and beating tables go through both the CardCollection
 * calls and the card list calls. A random run then takes combinations from Generator for two
 * disjoint hands and compares Checker with a plain rule written on card lists. That rule reads the
 * first and last card of a list as its lowest and highest, so it holds only for lists in rising id
 * order.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "DealFixture.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/Generator.h"

namespace engine::tarn {
namespace {

using testing::cards;

TEST(CheckerTest, Kinds) {
    struct Case {
        const char* cards;
        const char* kind;
    } cases[] = {
        {"5s", "single"},
        {"5s 5d", "none"},  // mixed colours below the twos
        {"5s 5c", "pair"},
        {"5d 5h", "pair"},
        {"2s 2d", "pair"},  // any two twos
        {"5s 6s", "none"},
        {"5s 5c 5h", "triple"},
        {"2s 2c 2h", "triple"},
        {"9s 9c 9d 9h", "four"},
        {"2s 2c 2d 2h", "four"},
        {"9h 10h Jh", "sequence"},
        {"Qs Ks As", "sequence"},
        {"Ks As 2s", "none"},  // never through the twos
        {"3s 4c 5s", "none"},  // one suit only
        {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", "sequence"},
        {"3s 3d 4c 4h 5s 5c", "three-pairs"},  // pair colours are not tested
        {"Qs Qc Ks Kc As Ac", "three-pairs"},
        {"Ks Kc As Ac 2s 2c", "none"},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "none"},
        {"3s 3c 5s 5c 6s 6c", "none"},
        {"", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        CardCollection set = cards(c.cards);
        EXPECT_STREQ(kindName(set), c.kind);
        // The kind text also serves as the expected answer here: whatever is not "none" must count
        // as a combination.
        EXPECT_EQ(Checker::isCombination(set), std::string(c.kind) != "none");
        EXPECT_EQ(Checker::isCombination(getCards<13>(set)), Checker::isCombination(set));
    }
}

// The table comes first in each row and the play second. Colour and suit bind below the twos: 7♦
// 7♥ is higher than 5♠ 5♣ but of the other colour, so it loses, while a pair of twos may mix
// colours.
TEST(CheckerTest, Beating) {
    struct Case {
        const char* table;
        const char* play;
        bool beats;
    } cases[] = {
        {"5s 5c", "7s 7c", true},
        {"5s 5c", "2s 2h", true},
        {"5s 5c", "7d 7h", false},
        {"2c 2d", "2s 2h", true},  // 2♥ above 2♦
        {"2s 2h", "2c 2d", false},
        {"9c", "10c", true},
        {"9c", "2s", true},
        {"9c", "10s", false},
        {"9c", "5s 5c 5d 5h", false},
        {"2d", "2h", true},
        {"2d", "3s 3c 3d 3h", true},
        {"2d", "2c", false},
        {"2d", "3s 3d 4c 4h 5s 5c", false},
        {"4s 5s 6s", "5s 6s 7s", true},
        {"4s 5s 6s", "5h 6h 7h", false},
        {"4s 5s 6s", "4s 5s 6s 7s", false},
        {"5s 5c 5d", "6s 6c 6d", true},
        {"5s 5c 5d", "2s 2c 2h", true},
        {"5s 5c 5d", "6s 6c 6h", false},
        {"3s 3c 3d 3h", "4s 4c 4d 4h", true},
        {"3s 3c 3d 3h", "2s 2c 2d 2h", true},
        {"2s 2c", "3s 3c 3d 3h", false},  // a four does not chop a pair of twos
        {"3s 3d 4c 4h 5s 5c", "4s 4d 5d 5h 6s 6c", true},
        {"4s 4d 5d 5h 6s 6c", "3s 3d 4c 4h 5s 5h", false},
        {"", "5s", false},
        {"5s", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " <- " + c.play);
        EXPECT_EQ(Checker::isGreaterThan(cards(c.play), cards(c.table)), c.beats);
        // The same question asked in reverse, with the arguments swapped and card lists instead of
        // sets, so both directions must agree on every row.
        EXPECT_EQ(Checker::isLessThan(getCards<13>(cards(c.table)), getCards<13>(cards(c.play))),
                  c.beats);
    }
}

// isTwos holds for one or two twos, and neither for three nor for an empty hand. isOnly2AndFoaks
// needs every card to be a two or part of a four, so 5♠ 5♣ 5♦ 2♦ fails for want of the fourth
// five.
TEST(CheckerTest, TwosAndSpecialHands) {
    struct Case {
        const char* cards;
        bool twos;
        bool only2AndFoaks;
    } cases[] = {
        {"2c", true, true},
        {"2s 2h", true, true},
        {"2s 2c 2d", false, true},
        {"2s 2c 2d 2h", false, true},
        {"2s 3s", false, false},
        {"5s 5c 5d 5h 2d", false, true},
        {"5s 5c 5d 2d", false, false},
        {"2s 2c 2d 2h 3s 7c 9d Kh", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(Checker::isTwos(cards(c.cards)), c.twos);
        EXPECT_EQ(Checker::isOnly2AndFoaks(cards(c.cards)), c.only2AndFoaks);
    }
    // The type of a triple is its set of suits. Rank plays no part, so fives and nines match as
    // soon as both lack the same suit.
    EXPECT_TRUE(Checker::isTripleSameType(cards("5s 5c 5d"), cards("9s 9c 9d")));
    EXPECT_FALSE(Checker::isTripleSameType(cards("5s 5c 5d"), cards("9s 9c 9h")));
}

// The beating rule written out step by step on card lists, as an independent
// reference for the mask arithmetic of the checker.
namespace reference {

// The four suits of a rank have neighbouring ids, so ids 16 to 19 all divide to rank 4, and id % 4
// is the suit.
bool sameRank(Card a, Card b) {
    return a.id / 4 == b.id / 4;
}
// Comparing the two ends is enough in a sorted list, as whatever lies between them has the same
// rank too.
bool isSameRank(const CardList& v) {
    return !v.empty() && sameRank(v[0], v.back());
}
bool isPair(const CardList& v) {
    return v.size() == 2 && sameRank(v[0], v[1]) && (v[0].isTwo() || v[0].isSameColor(v[1]));
}
// Twos are the top rank, so testing the last card keeps them out of the whole run.
bool isSequence(const CardList& v) {
    if (v.size() < 3 || v.back().isTwo())
        return false;
    for (unsigned i = 1; i < v.size(); ++i) {
        if (v[i].id / 4 != v[i - 1].id / 4 + 1 || v[i].id % 4 != v[i - 1].id % 4)
            return false;
    }
    return true;
}
// The size test must come first, since the fixed indexes up to 5 rely on it. Ranks 0 0 1 1 2 2
// pass, while 0 0 2 2 3 3 fails at the first step between pairs.
bool is3DoiThong(const CardList& v) {
    return v.size() == 6 && !v.back().isTwo() && sameRank(v[0], v[1]) && sameRank(v[2], v[3]) &&
           sameRank(v[4], v[5]) && v[1].id / 4 + 1 == v[2].id / 4 && v[3].id / 4 + 1 == v[4].id / 4;
}
// The four suits add up to 0 + 1 + 2 + 3 = 6, so the sum of a triple is 6 less the missing suit.
// Equal sums therefore mean equal suits, which would not hold for arbitrary cards.
unsigned suitSum(const CardList& v) {
    unsigned s = 0;
    for (Card c : v)
        s += c.id % 4;
    return s;
}
// Tells whether b, the play, beats a, the table. An empty side never compares.
bool isLessThan(const CardList& a, const CardList& b) {
    if (a.empty() || b.empty())
        return false;
    // The one case with unequal sizes is a four on a single two. Past this point n stands for the
    // size of both lists.
    if (a.size() != b.size())
        return a.size() == 1 && a[0].isTwo() && b.size() == 4 && isSameRank(b);
    const unsigned n = a.size();
    if (n == 1)
        return b[0].isTwo() ? a[0].id < b[0].id
                            : (a[0].id / 4 < b[0].id / 4 && a[0].isSameSuit(b[0]));
    if (n == 2 && isPair(a) && sameRank(b[0], b[1])) {
        // Between pairs of twos the higher card decides, so 2♠ 2♥ beats 2♣ 2♦ although 2♠ is not
        // above either of them.
        if (b[0].isTwo())
            return a[1].id < b[1].id;
        if (!b[0].isSameColor(b[1]))
            return false;
        return a[0].id / 4 < b[0].id / 4 && a[1].isSameColor(b[1]);
    }
    if (n == 3 && isSameRank(a) && isSameRank(b)) {
        return b[0].isTwo() || (a[0].id / 4 < b[0].id / 4 && suitSum(a) == suitSum(b));
    }
    if (n == 4 && isSameRank(a) && isSameRank(b))
        return a[0].id / 4 < b[0].id / 4;
    // Equal length is already settled, so the top cards alone place the two runs: 5♠ 6♠ 7♠ beats
    // 4♠ 5♠ 6♠ by 7♠ over 6♠.
    if (isSequence(a) && isSequence(b))
        return a.back().id / 4 < b.back().id / 4 && a.back().isSameSuit(b.back());
    // Comparing ids rather than ranks lets the suit of the highest card decide when both top pairs
    // have the same rank.
    if (is3DoiThong(a) && is3DoiThong(b))
        return a.back().id < b.back().id;
    return false;
}

}  // namespace reference

TEST(CheckerTest, AgreesWithTheStepByStepRuleOnRandomCombinations) {
    std::mt19937 random(20261223);
    std::array<unsigned, 52> deck;
    std::iota(deck.begin(), deck.end(), 0u);
    for (int round = 0; round < 400; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        CardCollection first, second;
        // Cards 0 to 12 of the shuffled deck and cards 13 to 25 make two hands that share no card,
        // as at a real table.
        for (unsigned i = 0; i < 13; ++i)
            first.insert(Card{deck[i]});
        for (unsigned i = 13; i < 26; ++i)
            second.insert(Card{deck[i]});
        std::vector<CardCollection> a, b;
        Generator(first).findLegalMoves([&](CardCollection c) { a.push_back(c); }, find_all_tag{});
        Generator(second).findLegalMoves([&](CardCollection c) { b.push_back(c); }, find_all_tag{});
        // Random sets that are mostly not combinations, too.
        for (unsigned size = 1; size <= 6; ++size)
            a.push_back(CardCollection{first.mask & ((std::uint64_t{random()} << 32) | random())});
        for (auto x : a) {
            auto xs = getCards<13>(x);
            ASSERT_EQ(Checker::isPair(x), reference::isPair(xs)) << getDescription(x);
            ASSERT_EQ(Checker::isSequence(x), reference::isSequence(xs)) << getDescription(x);
            ASSERT_EQ(Checker::is3DoiThong(x), reference::is3DoiThong(xs)) << getDescription(x);
            for (auto y : b) {
                ASSERT_EQ(Checker::isLessThan(x, y), reference::isLessThan(xs, getCards<13>(y)))
                    << getDescription(x) << " / " << getDescription(y);
            }
        }
    }
}

}  // namespace
}  // namespace engine::tarn
