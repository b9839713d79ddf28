/*
 * Turns linear progress into eased progress by choosing a formula per curve, with the longer ones
 * in helpers. The parameter p is an exponent for In, Out and InOut and the period for ElasticOut;
 * the other curves ignore it.
 */
#include "platform/core/actions/Tween.h"

#include <cmath>
#include <numbers>

namespace stage {
namespace {

constexpr float Overshoot = 1.70158f;
constexpr float Pi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    // The first of four parabolas reaches 1 at t = 1/2.75, because 7.5625 is 2.75 squared.
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        // Recentres t on this arc's lowest point, where the value is 0.75; at both edges the
        // square adds 0.25 and the curve meets 1 again.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
    // Pins both ends, since the decaying sine can leave a small offset at t = 1.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter-period shift makes the sine -1 at t = 0, so the curve starts from 0.
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * Pi * 2 / period) + 1;
}

float backInOut(float t) {
    const float o = Overshoot * 1.525f;
    t *= 2;
    if (t < 1) {
        return (t * t * ((o + 1) * t - o)) / 2;
    }
    // Moves the second half to the range -1 to 0; at the midpoint both halves give 0.5.
    t -= 2;
    return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

}  // namespace

float tween(Easing easing, float t, float p) {
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::In:
            return std::pow(t, p);
        case Easing::Out:
            return std::pow(t, 1 / p);
        case Easing::InOut:
            t *= 2;
            // With p = 2, t = 0.25 gives 0.125 and t = 0.75 gives the mirrored 0.875.
            return t < 1 ? 0.5f * std::pow(t, p) : 1.0f - 0.5f * std::pow(2 - t, p);
        case Easing::SineIn:
            return 1 - std::cos(t * Pi / 2);
        case Easing::SineOut:
            return std::sin(t * Pi / 2);
        case Easing::SineInOut:
            return -0.5f * (std::cos(Pi * t) - 1);
        case Easing::ExponentialIn:
            // The power is about 0.001 near t = 0, so the last term cancels it there and fades to
            // nothing at t = 1.
            return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f * (1 - t);
        case Easing::ExponentialOut:
            // The power alone would end at about 0.999, so t = 1 is handled apart.
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Easing::BackIn:
            return t * t * ((Overshoot + 1) * t - Overshoot);
        case Easing::BackOut:
            t -= 1;
            return t * t * ((Overshoot + 1) * t + Overshoot) + 1;
        case Easing::BackInOut:
            return backInOut(t);
        case Easing::ElasticOut:
            return elasticOut(t, p);
        case Easing::BounceOut:
            return bounceOut(t);
        case Easing::QuadIn:
            return t * t;
        case Easing::QuadOut:
            return -t * (t - 2);
    }
    // Reached for a value outside the enumerators, which is then left linear.
    return t;
}

}  // namespace stage
