#include "engine/tarn/RefusalReason.h"

#include "engine/tarn/Checker.h"

namespace engine::tarn {

Refusal RefusalReason::ofPlay(const State& state, CardCollection selection) {
    if (selection.empty())
        return Refusal::Empty;
    // The opening of a deal may be three pairs in a row, whatever it holds.
    if (state.isNew() && Checker::is3DoiThong(selection))
        return Refusal::None;
    const CardCollection table = state.getWinningCollection();
    if (table.empty() && Checker::is3DoiThong(selection))
        return Refusal::ThreePairsCannotLead;
    if (!Checker::isCombination(selection))
        return selection.size() == 2 && selection.lowest().isSameRank(selection.highest())
                   ? Refusal::PairOfTwoColours
                   : Refusal::NotACombination;
    if (!table.empty() && !Checker::isGreaterThan(selection, table))
        return Refusal::DoesNotBeat;
    if (!selection.contains(state.getRequiredCollection()))
        return Refusal::MissingRequired;
    return Refusal::None;
}

Refusal RefusalReason::of(const State& state, unsigned seat, CardCollection selection) {
    if (!selection.empty() && Checker::isOnly2AndFoaks(state.getCollection(seat) - selection))
        return Refusal::KeepsOnlyTwosAndFoaks;
    return ofPlay(state, selection);
}

}  // namespace engine::tarn
