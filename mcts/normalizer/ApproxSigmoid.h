#pragma once
// Squeezes a score difference d into (0, 1) without an exponential:
//     v = (1 + d / (|d| + 1)) / 2
// 0.5 means level; the value approaches 1 (or 0) as the lead (or deficit)
// grows, so a narrow win and a rout both count as wins but not equally.
namespace mcts::normalizer {

struct ApproxSigmoid {
    static float normalize(float difference) {
        const float magnitude = difference < 0.0f ? -difference : difference;
        return (1.0f + difference / (magnitude + 1.0f)) * 0.5f;
    }
};

}  // namespace mcts::normalizer
