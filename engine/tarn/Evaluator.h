#pragma once
// The chop value of a combination that gets beaten: what the seat that is
// chopped at the end of the round pays for it.
#include "engine/tarn/Checker.h"
#include "engine/tarn/Points.h"

namespace engine::tarn {

template <class P>
struct Evaluator {
    static constexpr float evaluate(CardCollection cards) {
        switch (cards.size()) {
            case 4:
                return Checker::isFourOfAKind(cards) ? P::kFourOfAKind : 0.f;
            case 2:
                if (!cards.lowest().isTwo())
                    return 0.f;
                return P::kTwo[cards.lowest().suit().value] + P::kTwo[cards.highest().suit().value];
            case 1:
                return cards.lowest().isTwo() ? P::kTwo[cards.lowest().suit().value] : 0.f;
            default:
                return 0.f;
        }
    }
    // Under the standard set consecutive pairs chop and get chopped too:
    // three of them are worth a four of a kind, four of them two.
    static constexpr float evaluate(CardCollection cards, RuleSet set) {
        if (set == RuleSet::Standard && StandardChecker::isConsecutivePairs(cards)) {
            if (cards.size() == 6)
                return P::kFourOfAKind;
            if (cards.size() == 8)
                return 2 * P::kFourOfAKind;
        }
        return evaluate(cards);
    }
    static constexpr float evaluate(const CardList& cards) {
        return evaluate(Checker::toCollection(cards));
    }
};

}  // namespace engine::tarn
