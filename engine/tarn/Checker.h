#pragma once
// What a set of cards is, and whether one combination beats another. The
// rule set is strict: singles are beaten within their suit, pairs by pairs of
// the same colour, triples by triples of the same suits, sequences by
// sequences of the same suit and length. Twos are beaten only by higher twos,
// and a single two also by any four of a kind.
//
// Every test works on the card mask; the card-list forms build the mask and
// ask the same code.
#include "engine/tarn/Rules.h"
#include "engine/tarn/StandardChecker.h"
#include "engine/tarn/Types.h"

namespace engine::tarn {

class Checker {
public:
    static constexpr bool isSingle(CardCollection c) { return c.size() == 1; }
    static constexpr bool isPair(CardCollection c) {
        return c.size() == 2 && isSameRank(c) &&
               (c.lowest().isTwo() || c.lowest().isSameColor(c.highest()));
    }
    static constexpr bool isTriple(CardCollection c) { return c.size() == 3 && isSameRank(c); }
    static constexpr bool isFourOfAKind(CardCollection c) { return c.size() == 4 && isSameRank(c); }
    static constexpr bool isBomb(CardCollection c) { return isFourOfAKind(c); }
    static constexpr bool isSequence(CardCollection c) {
        unsigned n = c.size();
        if (n < 3 || n > 12 || c.highest().isTwo())
            return false;
        std::uint64_t shifted = c.mask >> c.lowest().id;
        return shifted == (kEveryFourth & ((std::uint64_t{1} << (4 * n)) - 1));
    }
    static constexpr bool is3DoiThong(CardCollection c) {
        if (c.size() != 6 || c.highest().isTwo())
            return false;
        unsigned low = c.lowest().rank().value;
        for (unsigned r = low; r < low + 3; ++r) {
            if (core::bits::count(c.suitsOfRank(r)) != 2)
                return false;
        }
        return true;
    }
    static constexpr bool isCombination(CardCollection c) {
        return isSingle(c) || isPair(c) || isTriple(c) || isFourOfAKind(c) || isSequence(c) ||
               is3DoiThong(c);
    }
    static constexpr bool isSameColor(Card a, Card b) { return a.isSameColor(b); }
    static constexpr bool isTripleSameType(CardCollection a, CardCollection b) {
        return suitSum(a) == suitSum(b);
    }
    static constexpr bool isTwos(CardCollection c) {
        return !c.empty() && c.lowest().isTwo() && c.size() <= 2;
    }
    // A play that spends what a hand keeps for chopping and for the end: a
    // two, or a four of a kind.
    static constexpr bool spendsSpecialCards(CardCollection play) {
        return play.twoCount() > 0 || isBomb(play);
    }
    // Under the standard set consecutive pairs that chop are kept too.
    static constexpr bool spendsSpecialCards(CardCollection play, RuleSet set) {
        return spendsSpecialCards(play) ||
               (set == RuleSet::Standard && StandardChecker::isChop(play));
    }
    static constexpr bool isOnly2AndFoaks(CardCollection c) {
        if (c.empty())
            return false;
        return c.twoCount() + 4 * completeRanksBelowTwos(c) == c.size();
    }
    // One bit (the ♠ bit) for every rank the collection holds all four cards of.
    static constexpr std::uint64_t completeRanks(CardCollection c) {
        const std::uint64_t m = c.mask;
        return m & (m >> 1) & (m >> 2) & (m >> 3) & kEveryFourth;
    }
    static constexpr unsigned completeRanksBelowTwos(CardCollection c) {
        return core::bits::count(completeRanks(c) & ~CardCollection::kTwosMask);
    }

    // True when b may be played on a.
    static constexpr bool isLessThan(CardCollection a, CardCollection b) {
        if (a.empty() || b.empty())
            return false;
        unsigned n = a.size();
        if (n != b.size())
            return n == 1 && a.lowest().isTwo() && isFourOfAKind(b);
        switch (n) {
            case 1:
                return singleIsLess(a.lowest(), b.lowest());
            case 2:
                if (isPair(a) && isSameRank(b))
                    return pairIsLess(a, b);
                break;
            case 3:
                if (isSameRank(a) && isSameRank(b)) {
                    return b.lowest().isTwo() ||
                           (a.lowest().rank() < b.lowest().rank() && isTripleSameType(a, b));
                }
                break;
            case 4:
                if (isSameRank(a) && isSameRank(b))
                    return a.lowest().rank() < b.lowest().rank();
                break;
            default:
                break;
        }
        if (isSequence(a) && isSequence(b)) {
            return a.highest().rank() < b.highest().rank() && a.highest().isSameSuit(b.highest());
        }
        if (is3DoiThong(a) && is3DoiThong(b))
            return a.highest().id < b.highest().id;
        return false;
    }
    static constexpr bool isGreaterThan(CardCollection a, CardCollection b) {
        return isLessThan(b, a);
    }

    // The same questions under the rule set of a match.
    static constexpr bool isCombination(CardCollection c, RuleSet set) {
        return set == RuleSet::Standard ? StandardChecker::isCombination(c) : isCombination(c);
    }
    static constexpr bool isLessThan(CardCollection a, CardCollection b, RuleSet set) {
        return set == RuleSet::Standard ? StandardChecker::isLessThan(a, b) : isLessThan(a, b);
    }
    static constexpr bool isGreaterThan(CardCollection a, CardCollection b, RuleSet set) {
        return isLessThan(b, a, set);
    }
    // A round that ends with one of these on top pays for what it beat.
    static constexpr bool isChop(CardCollection c, RuleSet set) {
        return set == RuleSet::Standard ? StandardChecker::isChop(c) : isBomb(c);
    }
    // The play empties the hand and its highest card is a two.
    static constexpr bool goesOutOnTwos(CardCollection hand, CardCollection play) {
        return !play.empty() && (hand - play).empty() && play.highest().isTwo();
    }

    // The same tests on cards listed in ascending order.
    static constexpr CardCollection toCollection(const CardList& cards) {
        CardCollection c;
        for (auto card : cards)
            c.insert(card);
        return c;
    }
    static constexpr bool isSingle(const CardList& c) { return isSingle(toCollection(c)); }
    static constexpr bool isPair(const CardList& c) { return isPair(toCollection(c)); }
    static constexpr bool isTriple(const CardList& c) { return isTriple(toCollection(c)); }
    static constexpr bool isFourOfAKind(const CardList& c) {
        return isFourOfAKind(toCollection(c));
    }
    static constexpr bool isSequence(const CardList& c) { return isSequence(toCollection(c)); }
    static constexpr bool is3DoiThong(const CardList& c) { return is3DoiThong(toCollection(c)); }
    static constexpr bool isCombination(const CardList& c) {
        return isCombination(toCollection(c));
    }
    static constexpr bool isTripleSameType(const CardList& a, const CardList& b) {
        return isTripleSameType(toCollection(a), toCollection(b));
    }
    static constexpr bool isLessThan(const CardList& a, const CardList& b) {
        return isLessThan(toCollection(a), toCollection(b));
    }
    static constexpr bool isGreaterThan(const CardList& a, const CardList& b) {
        return isLessThan(b, a);
    }

private:
    // One bit per rank in the suit of bit 0: a same-suit run shifted down.
    static constexpr std::uint64_t kEveryFourth = 0x1111111111111ull;

    static constexpr bool isSameRank(CardCollection c) {
        return !c.empty() && c.lowest().isSameRank(c.highest());
    }
    static constexpr unsigned suitSum(CardCollection c) {
        unsigned sum = 0;
        for (unsigned s = 0; s < 4; ++s)
            sum += s * core::bits::count(c.mask & (kEveryFourth << s));
        return sum;
    }
    static constexpr bool singleIsLess(Card a, Card b) {
        if (b.isTwo())
            return a.id < b.id;
        return a.rank() < b.rank() && a.isSameSuit(b);
    }
    static constexpr bool pairIsLess(CardCollection a, CardCollection b) {
        Card bHigh = b.highest();
        if (b.lowest().isTwo())
            return a.highest().id < bHigh.id;
        if (!b.lowest().isSameColor(bHigh))
            return false;
        return a.lowest().rank() < b.lowest().rank() && a.highest().isSameColor(bHigh);
    }
};

}  // namespace engine::tarn
