#pragma once
// Easing curves: each maps linear progress t in [0, 1] to eased progress,
// with f(0) = 0 and f(1) = 1 (back and elastic curves overshoot between).
namespace stage {

enum class Easing : int {
    Linear,
    In,     // t^rate
    Out,    // t^(1/rate)
    InOut,  // In on the first half, mirrored on the second
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,   // pulls back before moving (overshoot 1.70158)
    BackOut,  // overshoots the end, then settles
    BackInOut,
    ElasticOut,  // period as parameter
    BounceOut,
    QuadIn,
    QuadOut,
};

float tween(Easing easing, float t, float parameter);

}  // namespace stage
