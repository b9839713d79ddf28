/*
 * Tests a hand for the four shapes that win a deal outright and turns the result into a name or a
 * string key. find runs the tests in a fixed order and returns the first that holds, so a hand
 * that fits several shapes gets one result. The tests read the hand through suitsOfRank, four suit
 * bits a rank, and keep no state.
 */
#include "engine/tarn/InstantWin.h"

#include "engine/tarn/Checker.h"

namespace engine::tarn {

namespace {

constexpr unsigned kPairsToWin = 6;
constexpr unsigned kRunToWin = 5;

// Pairs a rank's cards make at most: two of four cards, one of three, and
// one of two when they pair (under the strict set only cards of one colour
// below the twos).
unsigned pairsOfRank(CardCollection hand, unsigned rank, RuleSet set) {
    const unsigned group = hand.suitsOfRank(rank);
    const unsigned count = core::bits::count(group);
    if (count == 2) {
        const CardCollection pair{std::uint64_t{group} << (4 * rank)};
        return set == RuleSet::Standard || Checker::isPair(pair) ? 1 : 0;
    }
    // Four cards give 2, three give 1 and one gives 0. No colour test is needed here: of three
    // cards of a rank two always share a colour, and four are two of each.
    return count / 2;
}

bool hasSixPairs(CardCollection hand, RuleSet set) {
    unsigned pairs = 0;
    for (unsigned rank = 0; rank <= kTwoRank; ++rank)
        pairs += pairsOfRank(hand, rank, set);
    return pairs >= kPairsToWin;
}

// Consecutive pairs need no colours, under either set.
bool hasFiveConsecutivePairs(CardCollection hand) {
    unsigned run = 0;
    for (unsigned rank = 0; rank < kTwoRank; ++rank) {
        // A rank with fewer than two cards resets the run: pairs on ranks 0 to 3 and 5 to 8 count
        // up to 4 twice and never reach 5.
        run = core::bits::count(hand.suitsOfRank(rank)) >= 2 ? run + 1 : 0;
        if (run >= kRunToWin)
            return true;
    }
    return false;
}

bool isDragon(CardCollection hand) {
    for (unsigned rank = 0; rank < kTwoRank; ++rank) {
        if (hand.suitsOfRank(rank) == 0)
            return false;
    }
    return true;
}

}  // namespace

InstantWin InstantWins::find(CardCollection hand, RuleSet set) {
    if (hand.suitsOfRank(kTwoRank) == 0xF)
        return InstantWin::FourTwos;
    if (isDragon(hand))
        return InstantWin::Dragon;
    if (hasSixPairs(hand, set))
        return InstantWin::SixPairs;
    // Can hold where six pairs failed, because colours are ignored here: under the strict set, six
    // mixed-colour pairs in a row below the twos count as no pairs above.
    if (hasFiveConsecutivePairs(hand))
        return InstantWin::FiveConsecutivePairs;
    return InstantWin::None;
}

std::string_view InstantWins::name(InstantWin win) {
    switch (win) {
        case InstantWin::FourTwos:
            return "four twos";
        case InstantWin::Dragon:
            return "dragon";
        case InstantWin::SixPairs:
            return "six pairs";
        case InstantWin::FiveConsecutivePairs:
            return "five consecutive pairs";
        case InstantWin::None:
            break;
    }
    return "none";
}

std::string_view InstantWins::textKey(InstantWin win) {
    switch (win) {
        case InstantWin::FourTwos:
            return "instant_win_four_twos";
        case InstantWin::Dragon:
            return "instant_win_dragon";
        case InstantWin::SixPairs:
            return "instant_win_six_pairs";
        case InstantWin::FiveConsecutivePairs:
            return "instant_win_five_pairs";
        case InstantWin::None:
            break;
    }
    return "";
}

}  // namespace engine::tarn
