#pragma once
// The standard rule set most players know. Any two cards of a rank pair;
// sequences and consecutive pairs run in any suits, never through a two; a
// combination is beaten by one of its kind and size whose highest card is
// higher. Consecutive pairs and four-of-a-kinds chop: three consecutive pairs
// a single two; a four of a kind a single two, a pair of twos and three
// consecutive pairs; four consecutive pairs all of these and a four of a kind.
#include "engine/tarn/Types.h"

namespace engine::tarn {

class StandardChecker {
public:
    enum class Kind { None, Single, Pair, Triple, FourOfAKind, Sequence, ConsecutivePairs };

    static constexpr bool isPair(CardCollection c) { return c.size() == 2 && isSameRank(c); }
    static constexpr bool isSequence(CardCollection c) {
        const unsigned n = c.size();
        if (n < 3 || c.highest().isTwo())
            return false;
        const std::uint64_t ranks = presentRanks(c);
        return core::bits::count(ranks) == n && isRun(ranks, n);
    }
    // Three or more pairs of consecutive ranks, the twos never among them.
    static constexpr bool isConsecutivePairs(CardCollection c) {
        const unsigned n = c.size();
        if (n < 6 || n % 2 != 0 || c.highest().isTwo())
            return false;
        const std::uint64_t ranks = presentRanks(c);
        return rankCounts(c) == ranks << 1 && isRun(ranks, n / 2);
    }
    static constexpr Kind kindOf(CardCollection c) {
        switch (c.size()) {
            case 0:
                return Kind::None;
            case 1:
                return Kind::Single;
            case 2:
                return isPair(c) ? Kind::Pair : Kind::None;
            case 3:
                if (isSameRank(c))
                    return Kind::Triple;
                break;
            case 4:
                if (isSameRank(c))
                    return Kind::FourOfAKind;
                break;
            default:
                break;
        }
        if (isSequence(c))
            return Kind::Sequence;
        if (isConsecutivePairs(c))
            return Kind::ConsecutivePairs;
        return Kind::None;
    }
    static constexpr bool isCombination(CardCollection c) { return kindOf(c) != Kind::None; }

    // The combinations that chop: consecutive pairs (three or four of them)
    // and four of a kind.
    static constexpr bool isChop(CardCollection c) {
        const Kind kind = kindOf(c);
        return kind == Kind::FourOfAKind ||
               (kind == Kind::ConsecutivePairs && (c.size() == 6 || c.size() == 8));
    }

    // True when b may be played on a.
    static constexpr bool isLessThan(CardCollection a, CardCollection b) {
        // The common case first: a single or pair on one of its size, a
        // triple on a triple.
        const unsigned n = a.size();
        if (n == b.size() && (n == 1 || n == 2 || (n == 3 && isSameRank(a) && isSameRank(b))))
            return isSameRank(a) && isSameRank(b) && a.highest().id < b.highest().id;
        const Kind kindA = kindOf(a);
        const Kind kindB = kindOf(b);
        if (kindA == Kind::None || kindB == Kind::None)
            return false;
        if (kindA == kindB && a.size() == b.size())
            return a.highest().id < b.highest().id;
        return chops(b, a);
    }
    static constexpr bool isGreaterThan(CardCollection a, CardCollection b) {
        return isLessThan(b, a);
    }

private:
    static constexpr std::uint64_t kEveryFourth = 0x1111111111111ull;

    static constexpr bool isSameRank(CardCollection c) {
        return !c.empty() && c.lowest().isSameRank(c.highest());
    }
    // One bit (the ♠ bit) for every rank the collection has a card of.
    static constexpr std::uint64_t presentRanks(CardCollection c) {
        const std::uint64_t m = c.mask;
        return (m | (m >> 1) | (m >> 2) | (m >> 3)) & kEveryFourth;
    }
    // The number of cards of every rank, in that rank's four bits.
    static constexpr std::uint64_t rankCounts(CardCollection c) {
        std::uint64_t x = c.mask - ((c.mask >> 1) & 0x5555555555555555ull);
        return (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    }
    // The ranks are count ranks in a row.
    static constexpr bool isRun(std::uint64_t ranks, unsigned count) {
        const unsigned low = core::bits::lowestBit(ranks);
        return ranks >> low == (kEveryFourth & ((std::uint64_t{1} << (4 * count)) - 1));
    }
    // Whether the chop b may be played on a of another kind or size.
    static constexpr bool chops(CardCollection b, CardCollection a) {
        const bool singleTwo = a.size() == 1 && a.lowest().isTwo();
        const bool pairOfTwos = a.size() == 2 && a.lowest().isTwo();
        const bool threePairs = a.size() == 6 && isConsecutivePairs(a);
        if (b.size() == 6 && isConsecutivePairs(b))
            return singleTwo;
        if (b.size() == 4 && isSameRank(b))
            return singleTwo || pairOfTwos || threePairs;
        if (b.size() == 8 && isConsecutivePairs(b))
            return singleTwo || pairOfTwos || threePairs || (a.size() == 4 && isSameRank(a));
        return false;
    }
};

}  // namespace engine::tarn
