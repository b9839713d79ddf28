/*
 * Maps each refusal code to a string table key, reading the game state only for the two refusals
 * whose text names cards: the ones to beat and the required ones.
 */
#include "app/interfaces/game-scene/nodes/RefusalText.h"

#include "engine/core/Description.h"

namespace lanterra {

using engine::tarn::Refusal;

RefusalText RefusalText::of(Refusal refusal, const engine::tarn::State& state) {
    switch (refusal) {
        case Refusal::None:
        case Refusal::Empty:
            return {};
        case Refusal::KeepsOnlyTwosAndFoaks:
            return {"refusal_keeps_only_twos_and_fours", {}};
        case Refusal::PairOfTwoColours:
            return {"refusal_pair_colours", {}};
        case Refusal::NotACombination:
            return {"refusal_not_a_combination", {}};
        case Refusal::ThreePairsCannotLead:
            return {"refusal_three_pairs_lead", {}};
        case Refusal::DoesNotBeat:
            return {"refusal_does_not_beat",
                    {engine::getDescription(state.getWinningCollection())}};
        case Refusal::GoesOutOnTwos:
            return {"refusal_out_on_twos", {}};
        case Refusal::MissingRequired:
            return {"refusal_missing_required",
                    {engine::getDescription(state.getRequiredCollection())}};
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case. A
    // value outside the listed ones ends here with no key, which shows nothing.
    return {};
}

}  // namespace lanterra
