#pragma once
// ApproxSigmoid of a reward divided by Scale: (1 + x / (|x| + 1)) / 2 with
// x = reward / Scale. Rewards well inside ±Scale keep nearly their linear
// differences; larger ones still stay inside (0, 1).
#include "mcts/normalizer/ApproxSigmoid.h"

namespace mcts::normalizer {

template <int Scale>
struct ScaledSigmoid {
    static_assert(Scale > 0);
    static float normalize(float reward) {
        return ApproxSigmoid::normalize(reward / static_cast<float>(Scale));
    }
};

}  // namespace mcts::normalizer
