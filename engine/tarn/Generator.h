#pragma once
// Lists the combinations a hand can play: leading, every combination it
// holds; answering, a pass (the empty collection, always first) and every
// combination that beats the table. Candidates go straight to the callback as
// they are found; nothing is collected or allocated.
//
// The optimised mode (the computer seats and the search) offers the same
// singles, pairs, triples and four-of-a-kinds as the complete mode but in a
// fixed per-rank order, prunes sequences to the heads of runs, answers with
// one chain per head, and leads a hand that is one combination with the whole
// hand only. The complete mode (the human's selection aids) lists every
// combination kind by kind.
#include <functional>

#include "engine/tarn/Checker.h"
#include "engine/tarn/FindTags.h"
#include "engine/tarn/StandardGenerator.h"
#include "engine/tarn/SubsetOrder.h"

namespace engine::tarn {

class Generator {
public:
    using Callback = std::function<void(const CardCollection&)>;
    using SequencePredicate = std::function<bool(unsigned length)>;

    static const SequencePredicate& getDefaultSequencePredicate();
    static const SequencePredicate& getDefaultDoubleSequencePredicate();

    explicit Generator(CardCollection hand) : Generator(hand, CardCollection{}) {}
    Generator(CardCollection hand, CardCollection target, RuleSet set = RuleSet::Strict)
        : hand_(hand), target_(target), set_(set) {}

    template <class F>
    void findLegalMoves(F&& deliver, find_optimized_tag tag) const {
        if (set_ == RuleSet::Standard) {
            findStandardMoves(deliver, tag);
            return;
        }
        if (target_.empty()) {
            if (Checker::isCombination(hand_) && !Checker::is3DoiThong(hand_)) {
                deliver(hand_);
                return;
            }
            findSinglesPairsTriplesFoaks(deliver, tag);
            findSequences(deliver, tag, atLeastThree);
            return;
        }
        deliver(CardCollection{});
        switch (kindOf(target_)) {
            case Kind::Single:
                findBetterSingles(deliver, tag);
                break;
            case Kind::Pair:
                findBetterPairs(deliver, tag);
                break;
            case Kind::Triple:
                findBetterTriples(deliver, tag);
                break;
            case Kind::FourOfAKind:
                findBetterFoaks(deliver, tag);
                break;
            case Kind::Sequence:
                findBetterSequences(deliver, tag);
                break;
            case Kind::DoubleSequence:
                findBetter3DoiThong(deliver, tag);
                break;
            case Kind::None:
                break;
        }
    }

    template <class F>
    void findLegalMoves(F&& deliver, find_all_tag tag) const {
        if (set_ == RuleSet::Standard) {
            findStandardMoves(deliver, tag);
            return;
        }
        if (target_.empty()) {
            findSingles(deliver, tag);
            findPairs(deliver, tag);
            findTriples(deliver, tag);
            findFoaks(deliver, tag);
            findSequences(deliver, tag, atLeastThree);
            return;
        }
        deliver(CardCollection{});
        auto beating = [this, &deliver](CardCollection c) {
            if (Checker::isGreaterThan(c, target_))
                deliver(c);
        };
        switch (kindOf(target_)) {
            case Kind::Single:
                findSingles(beating, tag);
                if (target_.lowest().isTwo())
                    findFoaks(deliver, find_tag{});
                break;
            case Kind::Pair:
                findPairs(beating, tag);
                break;
            case Kind::Triple:
                findTriples(beating, tag);
                break;
            case Kind::FourOfAKind:
                findFoaks(beating, tag);
                break;
            case Kind::Sequence: {
                unsigned length = target_.size();
                findSequences(beating, tag, [length](unsigned n) { return n == length; });
                break;
            }
            case Kind::DoubleSequence:
                findDoubleSequences(beating, tag, exactlySix);
                break;
            case Kind::None:
                break;
        }
    }

    // Whether the optimised mode answers the table with anything but a pass.
    // Most passes are made on a single below the twos, which a mask answers.
    bool canBeat() const {
        if (isSingleBelowTwos())
            return singleAnswers() != 0;
        bool found = false;
        findLegalMoves([&found](CardCollection c) { found |= !c.empty(); }, find_optimized_tag{});
        return found;
    }

    // The table most often holds a single below the twos. Both sets answer
    // it with the pass and then single cards only, one per card of this mask:
    // the strict set from the highest card down, the standard set upwards.
    bool isSingleBelowTwos() const {
        return Checker::isSingle(target_) && !target_.lowest().isTwo();
    }
    std::uint64_t singleAnswers() const {
        const Card t = target_.lowest();
        return set_ == RuleSet::Standard ? hand_.mask & ~((std::uint64_t{2} << t.id) - 1)
                                         : betterSingles(t);
    }
    // The answer delivered n-th after the pass (n below the mask's size).
    Card singleAnswer(unsigned n) const {
        const CardCollection answers{singleAnswers()};
        return set_ == RuleSet::Standard ? answers[n] : answers[answers.size() - 1 - n];
    }

    // --- finders of the optimised mode ---

    template <class F>
    void findSinglesPairsTriplesFoaks(F&& deliver, find_optimized_tag) const {
        for (std::uint64_t ranks = presentRanks(hand_); ranks != 0;
             ranks = core::bits::clearLowest(ranks)) {
            const unsigned rank = core::bits::lowestBit(ranks) / 4;
            const auto& table = rank == kTwoRank ? order::kSinglesPairsTriplesFoaks
                                                 : order::kSinglesPairsTriplesFoaksBelowTwos;
            const auto& list = table[hand_.suitsOfRank(rank)];
            for (unsigned i = 0; i < list.count; ++i)
                deliver(ofRank(rank, list.subsets[i]));
        }
    }

    // Each head is the top card of the sequences built down from it; a head
    // one suit below the previous head of the same rank is skipped. The two
    // lowest cards of the hand head nothing.
    template <class F, class Predicate>
    void findSequences(F&& deliver, find_optimized_tag, const Predicate& accept) const {
        if (hand_.size() < 3)
            return;
        unsigned previous = 64;  // no head yet
        for (std::uint64_t heads = core::bits::clearLowest(core::bits::clearLowest(hand_.mask)) &
                                   ~CardCollection::kTwosMask;
             heads != 0; heads ^= core::bits::bit(core::bits::highestBit(heads))) {
            const unsigned id = core::bits::highestBit(heads);
            if (previous == id + 1)
                continue;
            deliverChainsDown(Card{id}, deliver, accept);
            previous = id;
        }
    }

    template <class F, class Predicate>
    void findDoubleSequences(F&& deliver, find_optimized_tag, const Predicate& accept) const {
        const CardList cards = getCards<13>(hand_);
        for (unsigned k = cards.size(); k-- > 5;) {
            if (!cards[k].isTwo())
                deliverPairChainsFrom(cards, k, deliver, accept);
        }
    }

    // Highest first: the twos, then the higher cards of the single's suit.
    template <class F>
    void findBetterSingles(F&& deliver, find_optimized_tag) const {
        const Card t = target_.lowest();
        for (std::uint64_t m = betterSingles(t); m != 0;
             m ^= core::bits::bit(core::bits::highestBit(m))) {
            deliver(CardCollection{core::bits::bit(core::bits::highestBit(m))});
        }
        if (t.isTwo())
            findFoaks(deliver, find_tag{});
    }

    template <class F>
    void findBetterPairs(F&& deliver, find_optimized_tag) const {
        const Card t = target_.lowest();
        if (t.isTwo()) {
            CardCollection twos = hand_ & CardCollection{CardCollection::kTwosMask};
            if (twos.size() == 2 && twos.mask > target_.mask)
                deliver(twos);
            return;
        }
        for (unsigned rank = t.rank().value + 1; rank <= kTwoRank; ++rank) {
            const auto& list = order::kPairs[hand_.suitsOfRank(rank)];
            for (unsigned i = 0; i < list.count; ++i) {
                unsigned subset = list.subsets[i];
                bool offered = order::isMixedPair(subset)
                                   ? rank == kTwoRank
                                   : rank == kTwoRank || ((subset & 12u) != 0) == t.isRed();
                if (offered)
                    deliver(ofRank(rank, subset));
            }
        }
    }

    template <class F>
    void findBetterTriples(F&& deliver, find_optimized_tag) const {
        const Card t = target_.lowest();
        if (t.isTwo())
            return;
        auto deliverIfBeating = [this, &deliver](CardCollection c) {
            if (Checker::isGreaterThan(c, target_))
                deliver(c);
        };
        for (unsigned rank = t.rank().value + 1; rank <= kTwoRank; ++rank) {
            unsigned group = hand_.suitsOfRank(rank);
            unsigned count = core::bits::count(group);
            if (count == 3) {
                deliverIfBeating(ofRank(rank, group));
            } else if (count == 4) {
                for (unsigned subset : order::kTriplesOfFourAnswering)
                    deliverIfBeating(ofRank(rank, subset));
            }
        }
    }

    template <class F>
    void findBetterFoaks(F&& deliver, find_optimized_tag) const {
        const Card t = target_.lowest();
        if (t.isTwo())
            return;
        for (unsigned rank = t.rank().value + 1; rank <= kTwoRank; ++rank) {
            if (hand_.suitsOfRank(rank) == 0xF)
                deliver(CardCollection::rankGroup(rank));
        }
    }

    template <class F>
    void findBetterSequences(F&& deliver, find_optimized_tag) const {
        const unsigned length = target_.size();
        const Card t = target_.highest();
        const unsigned n = hand_.size();
        if (n < length)
            return;
        const CardList cards = getCards<13>(hand_);
        for (unsigned k = n; k-- > length - 1;) {
            const Card head = cards[k];
            if (!(t.rank() < head.rank()))
                break;
            if (head.isTwo() || !head.isSameSuit(t))
                continue;
            CardCollection chain = CardCollection::of(head);
            Card bottom = head;
            for (unsigned j = k; j-- > 0;) {
                const Card c = cards[j];
                unsigned gap = bottom.rank().value - c.rank().value;
                if (gap > 1)
                    break;
                if (gap == 1 && c.isSameSuit(t)) {
                    chain.insert(c);
                    bottom = c;
                    if (chain.size() == length) {
                        deliver(chain);
                        break;
                    }
                }
            }
        }
    }

    template <class F>
    void findBetter3DoiThong(F&& deliver, find_optimized_tag) const {
        const Card t = target_.highest();
        const unsigned size = target_.size();
        const CardList cards = getCards<13>(hand_);
        for (unsigned k = cards.size(); k-- > 5;) {
            if (cards[k].id < t.id)
                break;
            if (cards[k].isTwo())
                continue;
            deliverPairChainsFrom(cards, k, deliver, [size](unsigned n) { return n == size; });
        }
    }

    // --- finders of the complete mode ---

    template <class F>
    void findSingles(F&& deliver, find_all_tag) const {
        for (Card c : getCards<13>(hand_))
            deliver(CardCollection::of(c));
    }

    template <class F>
    void findPairs(F&& deliver, find_all_tag) const {
        for (unsigned rank = 0; rank <= kTwoRank; ++rank) {
            unsigned group = hand_.suitsOfRank(rank);
            if (core::bits::count(group) < 2)
                continue;
            for (unsigned subset : order::kAllPairs) {
                CardCollection pair = ofRank(rank, subset);
                if ((group & subset) == subset && Checker::isPair(pair))
                    deliver(pair);
            }
        }
    }

    template <class F>
    void findTriples(F&& deliver, find_all_tag) const {
        for (unsigned rank = 0; rank <= kTwoRank; ++rank) {
            unsigned group = hand_.suitsOfRank(rank);
            unsigned count = core::bits::count(group);
            if (count == 4) {
                for (unsigned subset : order::kTriplesOfFour)
                    deliver(ofRank(rank, subset));
            } else if (count == 3) {
                deliver(ofRank(rank, group));
            }
        }
    }

    // Every four of a kind the hand holds, the four twos included.
    template <class F>
    void findFoaks(F&& deliver, find_all_tag) const {
        findFoaks(deliver, find_tag{});
        if (hand_.suitsOfRank(kTwoRank) == 0xF)
            deliver(CardCollection::rankGroup(kTwoRank));
    }

    // Every same-suit chain going down one rank at a time from every card.
    template <class F, class Predicate>
    void findSequences(F&& deliver, find_all_tag, const Predicate& accept) const {
        const CardList cards = getCards<13>(hand_);
        for (unsigned k = cards.size(); k-- > 0;) {
            if (!cards[k].isTwo())
                deliverChainsDown(cards[k], deliver, accept);
        }
    }

    template <class F, class Predicate>
    void findDoubleSequences(F&& deliver, find_all_tag, const Predicate& accept) const {
        const CardList cards = getCards<13>(hand_);
        for (unsigned k = cards.size(); k-- > 0;) {
            if (!cards[k].isTwo())
                extendPairChain(CardCollection::of(cards[k]), cards[k], deliver, accept);
        }
    }

    // --- shared ---

    // Every complete four of a kind of the ranks 3 to A.
    template <class F>
    void findFoaks(F&& deliver, find_tag) const {
        for (std::uint64_t ranks = Checker::completeRanks(hand_) & ~CardCollection::kTwosMask;
             ranks != 0; ranks = core::bits::clearLowest(ranks)) {
            deliver(CardCollection::rankGroup(core::bits::lowestBit(ranks) / 4));
        }
    }

private:
    // Kept out of line, so the strict rules' path inlines into its callers
    // as it did before the standard set existed.
    template <class F, class Tag>
    [[gnu::noinline]] void findStandardMoves(F& deliver, Tag tag) const {
        StandardGenerator(hand_, target_).findLegalMoves(deliver, tag);
    }

    enum class Kind { None, Single, Pair, Triple, FourOfAKind, Sequence, DoubleSequence };

    // One bit per rank in the suit of bit 0.
    static constexpr std::uint64_t kEveryFourth = 0x1111111111111ull;

    static constexpr bool atLeastThree(unsigned n) { return n >= 3; }
    static constexpr bool exactlySix(unsigned n) { return n == 6; }

    static constexpr Kind kindOf(CardCollection c) {
        if (Checker::isSingle(c))
            return Kind::Single;
        if (Checker::isPair(c))
            return Kind::Pair;
        if (Checker::isTriple(c))
            return Kind::Triple;
        if (Checker::isFourOfAKind(c))
            return Kind::FourOfAKind;
        if (Checker::isSequence(c))
            return Kind::Sequence;
        if (Checker::is3DoiThong(c))
            return Kind::DoubleSequence;
        return Kind::None;
    }

    // One bit (the ♠ bit) for every rank the collection has a card of.
    static constexpr std::uint64_t presentRanks(CardCollection c) {
        const std::uint64_t m = c.mask;
        return (m | (m >> 1) | (m >> 2) | (m >> 3)) & kEveryFourth;
    }

    static constexpr CardCollection ofRank(unsigned rank, unsigned subset) {
        return CardCollection{std::uint64_t{subset} << (4 * rank)};
    }

    // Every card above a single two is a two; below the twos a single is
    // beaten by a higher card of its suit or by any two.
    std::uint64_t betterSingles(Card single) const {
        const std::uint64_t above = ~((std::uint64_t{2} << single.id) - 1);
        return hand_.mask & above &
               (CardCollection::kTwosMask | (kEveryFourth << single.suit().value));
    }

    // The chains of the head's suit going down one rank at a time from it.
    template <class F, class Predicate>
    void deliverChainsDown(Card head, F& deliver, const Predicate& accept) const {
        CardCollection chain = CardCollection::of(head);
        for (unsigned id = head.id; id >= 4 && hand_.contains(Card{id - 4}); id -= 4) {
            chain.insert(Card{id - 4});
            if (accept(chain.size()))
                deliver(chain);
        }
    }

    // Alternates: an odd chain takes the next card of its bottom's rank (or
    // ends), an even chain takes a card one rank lower, passing over cards of
    // its bottom's rank.
    template <class F, class Predicate>
    static void deliverPairChainsFrom(const CardList& cards, unsigned k, F& deliver,
                                      const Predicate& accept) {
        Card bottom = cards[k];
        CardCollection chain = CardCollection::of(bottom);
        for (unsigned j = k; j-- > 0;) {
            const Card c = cards[j];
            if (chain.size() % 2 == 1) {
                if (!c.isSameRank(bottom))
                    return;
                chain.insert(c);
                bottom = c;
                if (accept(chain.size()))
                    deliver(chain);
            } else {
                unsigned gap = bottom.rank().value - c.rank().value;
                if (gap > 1)
                    return;
                if (gap == 1) {
                    chain.insert(c);
                    bottom = c;
                }
            }
        }
    }

    // Tries every qualifying lower card at each step.
    template <class F, class Predicate>
    void extendPairChain(CardCollection chain, Card bottom, F& deliver,
                         const Predicate& accept) const {
        const bool odd = chain.size() % 2 == 1;
        const unsigned rank = bottom.rank().value;
        if (!odd && rank == 0)
            return;
        const unsigned wantedRank = odd ? rank : rank - 1;
        for (unsigned suit = 4; suit-- > 0;) {
            Card next = card(wantedRank, suit);
            if (next.id >= bottom.id || !hand_.contains(next))
                continue;
            CardCollection longer = chain | CardCollection::of(next);
            if (accept(longer.size()))
                deliver(longer);
            extendPairChain(longer, next, deliver, accept);
        }
    }

    CardCollection hand_;
    CardCollection target_;
    RuleSet set_;
};

}  // namespace engine::tarn
