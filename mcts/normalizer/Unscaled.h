#pragma once
// The reward as it is: a search whose tree policy does not weigh rewards
// against an exploration term (LeastVisited) needs no range, and a seat that
// maximises its expected points should average the points themselves, a
// large loss counting as large.
namespace mcts::normalizer {

struct Unscaled {
    static float normalize(float reward) { return reward; }
};

}  // namespace mcts::normalizer
