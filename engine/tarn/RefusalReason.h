#pragma once
// Why a seat may not play a selection of its cards on the deal as it
// stands, as one code a screen can put into words. The checks run in the
// order a player would meet them: what the hand keeps back, whether the
// cards form a combination at all, whether they may lead or beat the
// table, and whether they hold the card the deal's first play must hold.
// Every check follows the deal's rules: the strict set's colour-bound pair
// and its three pairs that only answer a two have no meaning under the
// standard set.
#include <cstdint>

#include "engine/tarn/State.h"

namespace engine::tarn {

enum class Refusal : std::uint8_t {
    None = 0,               // the selection may be played
    Empty,                  // nothing is selected
    KeepsOnlyTwosAndFoaks,  // what is left would be only twos and four-of-a-kinds
    PairOfTwoColours,       // two cards of one rank in a black and a red suit
    NotACombination,        // no single, pair, triple, four, sequence or three pairs
    ThreePairsCannotLead,   // three pairs in a row only answer a two
    DoesNotBeat,            // not higher than the table's combination, or of another kind
    MissingRequired,        // the first play of the deal must hold the required card
    GoesOutOnTwos,          // the last cards of a hand may not end on a two
};

class RefusalReason {
public:
    // The checks of the play alone, as the controller makes them.
    static Refusal ofPlay(const State& state, CardCollection selection);
    // Those and what the seat's hand would keep.
    static Refusal of(const State& state, unsigned seat, CardCollection selection);
};

}  // namespace engine::tarn
