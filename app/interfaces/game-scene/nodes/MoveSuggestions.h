#pragma once
// What the human seat offers the user without being asked: the move an
// obvious selection completes to, the chop that rises by itself against
// twos and bombs, and the strong combinations the hand holds. Only rules,
// no sprites: the seat shows the answers.
#include <vector>

#include "engine/tarn/Action.h"
#include "engine/tarn/Rules.h"

namespace lanterra {

class MoveSuggestions {
public:
    using CardCollection = engine::tarn::CardCollection;
    using Moves = std::vector<engine::tarn::Action>;

    // The cards of the first move that holds every selected card, or none.
    static CardCollection completeSelection(const Moves& moves, const CardCollection& selection);
    // The cards of the first move that chops `winning` (a four of a kind on
    // twos, a greater one on a four of a kind, greater three pairs in a row
    // on three pairs in a row), or none; none too while passing is all but
    // the only choice.
    // Under the standard set the chops of that set count.
    static CardCollection findChop(const Moves& moves, const CardCollection& winning,
                                   engine::tarn::RuleSet set = engine::tarn::RuleSet::Strict);
    // Every four of a kind and every run of pairs in the hand, joined.
    static CardCollection findStrongCards(const CardCollection& hand);
    // Whether the hand may answer `winning` with three pairs in a row or a
    // four of a kind.
    static bool hasStrongAnswer(const CardCollection& hand, const CardCollection& winning,
                                engine::tarn::RuleSet set = engine::tarn::RuleSet::Strict);
    // Whether `cards` chop `winning` (the table's history marks these).
    static bool chops(const CardCollection& cards, const CardCollection& winning,
                      engine::tarn::RuleSet set);
};

}  // namespace lanterra
