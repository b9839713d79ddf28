#pragma once
// The moves of a hand under the standard rule set, in the two modes of the
// strict generator. Answering, the pass (the empty collection) comes first.
//
// The optimised mode offers every single, pair, triple and four of a kind,
// but builds sequences and consecutive pairs from the lowest cards below
// their top card, one chain per top rank and length; any other choice of
// suits below the top beats and is beaten by exactly the same plays. The
// complete mode lists every combination there is.
#include <array>

#include "engine/tarn/Checker.h"
#include "engine/tarn/FindTags.h"
#include "engine/tarn/StandardChecker.h"
#include "engine/tarn/SubsetOrder.h"

namespace engine::tarn {

class StandardGenerator {
public:
    using Kind = StandardChecker::Kind;

    StandardGenerator(CardCollection hand, CardCollection target)
        : hand_(hand),
          target_(target),
          lowest_(lowestOfEveryRank(hand.mask)),
          lowestTwo_(lowest_ | lowestOfEveryRank(hand.mask & ~lowest_)) {}

    template <class F>
    void findLegalMoves(F&& deliver, find_optimized_tag) const {
        if (target_.empty()) {
            if (StandardChecker::isCombination(hand_)) {
                deliver(hand_);
                return;
            }
            findGroups(deliver);
            findRuns(deliver, kNoFloor, 1, 3, kAnyLength);
            findRuns(deliver, kNoFloor, 2, 3, kAnyLength);
            return;
        }
        deliver(CardCollection{});
        const Card top = target_.highest();
        const unsigned size = target_.size();
        switch (StandardChecker::kindOf(target_)) {
            case Kind::Single:
                findHigherSingles(deliver, top);
                if (top.isTwo())
                    findChopsOf(deliver, size);
                break;
            case Kind::Pair:
                findHigherOfRank(deliver, top, 2);
                if (top.isTwo())
                    findChopsOf(deliver, size);
                break;
            case Kind::Triple:
                findHigherOfRank(deliver, top, 3);
                break;
            case Kind::FourOfAKind:
                findHigherOfRank(deliver, top, 4);
                findRuns(deliver, kNoFloor, 2, 4, 4);
                break;
            case Kind::Sequence:
                findRuns(deliver, top.id, 1, size, size);
                break;
            case Kind::ConsecutivePairs:
                findRuns(deliver, top.id, 2, size / 2, size / 2);
                if (size == 6)
                    findChopsOf(deliver, size);
                break;
            case Kind::None:
                break;
        }
    }

    // Everything the hand holds that beats the table, found by trying
    // every combination: the human's aids need completeness, not speed.
    template <class F>
    void findLegalMoves(F&& deliver, find_all_tag) const {
        if (target_.empty()) {
            findAll(deliver);
            return;
        }
        deliver(CardCollection{});
        findAll([&](CardCollection c) {
            if (StandardChecker::isGreaterThan(c, target_))
                deliver(c);
        });
    }

private:
    static constexpr unsigned kNoFloor = 0xFFFFFFFFu;
    static constexpr unsigned kAnyLength = 12;
    static constexpr std::uint64_t kEveryFourth = 0x1111111111111ull;
    static constexpr std::uint64_t kEveryFourthBelowTwos = 0x111111111111ull;

    static constexpr CardCollection ofRank(unsigned rank, unsigned subset) {
        return CardCollection{std::uint64_t{subset} << (4 * rank)};
    }
    // The cards of the rank above the floor (every card when there is none).
    CardCollection above(unsigned rank, unsigned floor) const {
        CardCollection cards = ofRank(rank, hand_.suitsOfRank(rank));
        if (floor != kNoFloor)
            cards.mask &= ~((std::uint64_t{2} << floor) - 1);
        return cards;
    }
    // The lowest card of every rank, and the two lowest, for every rank at
    // once: a bit survives when no lower bit of its rank is set.
    static constexpr std::uint64_t lowestOfEveryRank(std::uint64_t m) {
        const std::uint64_t lower = ((m << 1) & 0xEEEEEEEEEEEEEull) |
                                    ((m << 2) & 0xCCCCCCCCCCCCCull) |
                                    ((m << 3) & 0x8888888888888ull);
        return m & ~lower;
    }

    // Rank by rank upwards, over the ranks the hand holds (one lowest card each).
    template <class F>
    void findGroups(F& deliver) const {
        for (std::uint64_t ranks = lowest_; ranks != 0; ranks = core::bits::clearLowest(ranks)) {
            const unsigned rank = core::bits::lowestBit(ranks) / 4;
            const auto& list = order::kGroupsByTopCard[hand_.suitsOfRank(rank)];
            for (unsigned i = 0; i < list.count; ++i)
                deliver(ofRank(rank, list.subsets[i]));
        }
    }

    template <class F>
    void findHigherSingles(F& deliver, Card top) const {
        std::uint64_t higher = hand_.mask & ~((std::uint64_t{2} << top.id) - 1);
        for (; higher != 0; higher = core::bits::clearLowest(higher))
            deliver(CardCollection{core::bits::bit(core::bits::lowestBit(higher))});
    }

    // The groups of `count` cards of one rank (pairs, triples,
    // four-of-a-kinds), one per highest card above the top card.
    template <class F>
    void findHigherOfRank(F& deliver, Card top, unsigned count) const {
        const std::uint64_t fromTopRank =
            hand_.mask & ~((std::uint64_t{1} << (4 * top.rank().value)) - 1);
        std::uint64_t ranks =
            (fromTopRank | (fromTopRank >> 1) | (fromTopRank >> 2) | (fromTopRank >> 3)) &
            kEveryFourth;
        for (; ranks != 0; ranks = core::bits::clearLowest(ranks)) {
            const unsigned rank = core::bits::lowestBit(ranks) / 4;
            const unsigned group = hand_.suitsOfRank(rank);
            if (core::bits::count(group) < count)
                continue;
            const auto& list = order::kGroupsByTopCard[group];
            for (unsigned i = 0; i < list.count; ++i) {
                const CardCollection cards = ofRank(rank, list.subsets[i]);
                if (cards.size() == count && cards.highest().id > top.id)
                    deliver(cards);
            }
        }
    }

    // What chops a two, a pair of twos or three consecutive pairs, the
    // table's size telling which: four-of-a-kinds, four consecutive pairs,
    // and three consecutive pairs on a single two.
    template <class F>
    void findChopsOf(F& deliver, unsigned size) const {
        if (size == 1)
            findRuns(deliver, kNoFloor, 2, 3, 3);
        for (std::uint64_t ranks = Checker::completeRanks(hand_); ranks != 0;
             ranks = core::bits::clearLowest(ranks)) {
            deliver(CardCollection::rankGroup(core::bits::lowestBit(ranks) / 4));
        }
        findRuns(deliver, kNoFloor, 2, 4, 4);
    }

    // Runs of `width` cards a rank (1: sequences, 2: consecutive pairs) of
    // minLength to maxLength ranks, one per top rank and length, whose top
    // card is above the floor. The top rank gives its lowest cards above the
    // floor, the ranks below their lowest cards.
    template <class F>
    void findRuns(F& deliver, unsigned floor, unsigned width, unsigned minLength,
                  unsigned maxLength) const {
        const std::uint64_t lows = width == 1 ? lowest_ : lowestTwo_;
        // One bit (the ♠ bit) for every rank below the twos with enough cards.
        const std::uint64_t deep = width == 1 ? lowest_ : lowestTwo_ & ~lowest_;
        const std::uint64_t ranks =
            (deep | (deep >> 1) | (deep >> 2) | (deep >> 3)) & kEveryFourthBelowTwos;
        if (core::bits::count(ranks) < minLength)
            return;
        const unsigned lowestTop = floor == kNoFloor ? 0 : floor / 4;
        for (std::uint64_t tops = ranks & ~((std::uint64_t{1} << (4 * lowestTop)) - 1); tops != 0;
             tops ^= core::bits::bit(core::bits::highestBit(tops))) {
            const unsigned rank = core::bits::highestBit(tops) / 4;
            if (rank + 1 < minLength)
                break;
            CardCollection chain = floor == kNoFloor
                                       ? CardCollection{lows & (std::uint64_t{0xF} << (4 * rank))}
                                       : topOfRun(rank, floor, width);
            if (chain.empty())
                continue;
            unsigned length = 1;
            for (unsigned below = rank; below-- > 0 && length < maxLength;) {
                if ((ranks & core::bits::bit(4 * below)) == 0)
                    break;
                chain.mask |= lows & (std::uint64_t{0xF} << (4 * below));
                if (++length >= minLength)
                    deliver(chain);
            }
        }
    }
    CardCollection topOfRun(unsigned rank, unsigned floor, unsigned width) const {
        const CardCollection high = above(rank, floor);
        if (high.empty())
            return CardCollection{};
        if (width == 1)
            return CardCollection::of(high.lowest());
        const CardCollection rest =
            ofRank(rank, hand_.suitsOfRank(rank)) - CardCollection::of(high.lowest());
        if (rest.empty())
            return CardCollection{};
        return CardCollection::of(high.lowest(), rest.lowest());
    }

    // --- the complete mode ---

    template <class F>
    void findAll(F&& deliver) const {
        for (unsigned rank = 0; rank <= kTwoRank; ++rank) {
            const unsigned group = hand_.suitsOfRank(rank);
            for (unsigned subset = group; subset != 0; subset = (subset - 1) & group)
                deliver(ofRank(rank, subset));
        }
        for (unsigned rank = kTwoRank; rank-- > 2;) {
            extendAll(deliver, CardCollection{}, rank, 1, 0);
            extendAll(deliver, CardCollection{}, rank, 2, 0);
        }
    }
    // Every way to add `width` cards of the rank to the chain, and to go on
    // below it.
    template <class F>
    void extendAll(F& deliver, CardCollection chain, unsigned rank, unsigned width,
                   unsigned length) const {
        const unsigned group = hand_.suitsOfRank(rank);
        for (unsigned subset = group; subset != 0; subset = (subset - 1) & group) {
            if (static_cast<unsigned>(core::bits::count(subset)) != width)
                continue;
            const CardCollection longer = chain | ofRank(rank, subset);
            if (length + 1 >= 3)
                deliver(longer);
            if (rank > 0)
                extendAll(deliver, longer, rank - 1, width, length + 1);
        }
    }

    CardCollection hand_;
    CardCollection target_;
    std::uint64_t lowest_;     // the lowest card of every rank
    std::uint64_t lowestTwo_;  // the two lowest cards of every rank
};

}  // namespace engine::tarn
