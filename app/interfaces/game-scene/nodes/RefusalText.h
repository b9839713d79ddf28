#pragma once
// The words for why a selection may not be played: a key of the string
// tables and the arguments of its placeholder (the table's cards, the card
// the first play must hold). A code with nothing to say gives no key.
#include <string>
#include <vector>

#include "engine/tarn/RefusalReason.h"

namespace lanterra {

struct RefusalText {
    std::string key;  // empty: nothing to show
    std::vector<std::string> arguments;

    static RefusalText of(engine::tarn::Refusal refusal, const engine::tarn::State& state);
};

}  // namespace lanterra
