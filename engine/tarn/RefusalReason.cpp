/*
 * Finds the first rule that a selection of cards breaks and returns it as a code. of looks at what
 * the seat's hand would keep, then hands over to ofPlay, which tests the cards against the rules
 * and the table. The first failing test decides the answer, so their order is part of the result.
 */
#include "engine/tarn/RefusalReason.h"

#include "engine/tarn/Checker.h"

namespace engine::tarn {

Refusal RefusalReason::ofPlay(const State& state, CardCollection selection) {
    if (selection.empty())
        return Refusal::Empty;
    const Rules& rules = state.getRules();
    const unsigned seat = state.getNextPlayerIndex();
    if (seat < kPlayerCount && !rules.outOnTwos &&
        Checker::goesOutOnTwos(state.getCollection(seat), selection)) {
        return Refusal::GoesOutOnTwos;
    }
    const bool strict = rules.set == RuleSet::Strict;
    // The opening of a strict deal may be three pairs in a row, whatever it holds.
    if (strict && state.isNew() && Checker::is3DoiThong(selection))
        return Refusal::None;
    const CardCollection table = state.getWinningCollection();
    // Must stay after the opening case, which accepts the same cards that this test refuses on an
    // empty table.
    if (strict && table.empty() && Checker::is3DoiThong(selection))
        return Refusal::ThreePairsCannotLead;
    if (!Checker::isCombination(selection, rules.set))
        return strict && selection.size() == 2 && selection.lowest().isSameRank(selection.highest())
                   ? Refusal::PairOfTwoColours
                   : Refusal::NotACombination;
    if (!table.empty() && !Checker::isGreaterThan(selection, table, rules.set))
        return Refusal::DoesNotBeat;
    if (!selection.contains(state.getRequiredCollection()))
        return Refusal::MissingRequired;
    return Refusal::None;
}

Refusal RefusalReason::of(const State& state, unsigned seat, CardCollection selection) {
    // An empty selection skips this test so that ofPlay can report it as Empty.
    if (!selection.empty() && Checker::isOnly2AndFoaks(state.getCollection(seat) - selection))
        return Refusal::KeepsOnlyTwosAndFoaks;
    return ofPlay(state, selection);
}

}  // namespace engine::tarn
