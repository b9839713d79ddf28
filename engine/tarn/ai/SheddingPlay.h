#pragma once
// How a practised player sheds a hand without looking ahead, the policy of
// the expert's play-outs. Leading: the lowest play, where each card of length
// counts as three ranks, so a low pair or run leaves before a lone single of
// about the same height (leading singles first, as the cheap play does,
// leaves pairs and runs stranded until the end). Answering: the lowest play
// that beats the table, the longer on a tie. Twos and four-of-a-kinds wait,
// leading or answering, until the table holds a two, the seat is down to four
// cards, or an opponent is down to two. Against three cheap players it wins
// about half a point a deal more than the cheap play does, at the same cost:
// one walk over the moves on the stack.
#include "engine/tarn/State.h"

namespace engine::tarn {

Action sheddingPlay(const State& state);

// The lowest play, specials included only when allowed; empty for none.
// From the seat's list of moves, or from the cards that answer a single
// below the twos when that is all the list would hold: the same play.
CardCollection lowestPlay(const State& state, unsigned seat, bool mayUseSpecials);
CardCollection lowestListedPlay(const State& state, unsigned seat, bool mayUseSpecials);

}  // namespace engine::tarn
