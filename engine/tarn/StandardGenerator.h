#pragma once
// The moves of a hand under the standard rule set, in the two modes of the
// strict generator. Answering, the pass (the empty collection) comes first.
//
// The optimised mode offers every single, pair, triple and four of a kind,
// but builds sequences and consecutive pairs from the lowest cards below
// their top card, one chain per top rank and length; any other choice of
// suits below the top beats and is beaten by exactly the same plays. The
// complete mode lists every combination there is.
#include "engine/tarn/FindTags.h"
#include "engine/tarn/StandardChecker.h"
#include "engine/tarn/SubsetOrder.h"

namespace engine::tarn {

class StandardGenerator {
public:
    using Kind = StandardChecker::Kind;

    StandardGenerator(CardCollection hand, CardCollection target) : hand_(hand), target_(target) {}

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
    // The lowest `count` cards of the rank, or nothing when it has fewer.
    CardCollection lowestOfRank(unsigned rank, unsigned count) const {
        CardCollection cards = ofRank(rank, hand_.suitsOfRank(rank));
        if (cards.size() < count)
            return CardCollection{};
        while (cards.size() > count)
            cards.mask ^= core::bits::bit(core::bits::highestBit(cards.mask));
        return cards;
    }

    template <class F>
    void findGroups(F& deliver) const {
        for (unsigned rank = 0; rank <= kTwoRank; ++rank) {
            const auto& list = order::kSinglesPairsTriplesFoaks[hand_.suitsOfRank(rank)];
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

    // Every group of `count` cards of one rank whose highest card is above
    // the top card (pairs, triples, four-of-a-kinds).
    template <class F>
    void findHigherOfRank(F& deliver, Card top, unsigned count) const {
        for (unsigned rank = top.rank().value; rank <= kTwoRank; ++rank) {
            const unsigned group = hand_.suitsOfRank(rank);
            for (unsigned subset = group; subset != 0; subset = (subset - 1) & group) {
                const CardCollection cards = ofRank(rank, subset);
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
        for (unsigned rank = 0; rank <= kTwoRank; ++rank) {
            if (hand_.suitsOfRank(rank) == 0xF)
                deliver(CardCollection::rankGroup(rank));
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
        const unsigned lowestTop = floor == kNoFloor ? 0 : floor / 4;
        for (unsigned rank = kTwoRank; rank-- > lowestTop;) {
            if (rank + 1 < minLength)
                break;
            CardCollection chain = topOfRun(rank, floor, width);
            if (chain.empty())
                continue;
            unsigned length = 1;
            for (unsigned below = rank; below-- > 0 && length < maxLength;) {
                const CardCollection cards = lowestOfRank(below, width);
                if (cards.empty())
                    break;
                chain |= cards;
                if (++length >= minLength)
                    deliver(chain);
            }
        }
    }
    CardCollection topOfRun(unsigned rank, unsigned floor, unsigned width) const {
        if (floor == kNoFloor)
            return lowestOfRank(rank, width);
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
};

}  // namespace engine::tarn
