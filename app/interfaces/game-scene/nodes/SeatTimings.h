#pragma once
// How the seats show what happens: durations in seconds, distances in
// points of the 480 x 320 design resolution.
namespace lanterra::timing {

inline constexpr float EmotionDuration = 3.0f;

// A floating points label rises this far in this long, fading at the end.
inline constexpr float PointsRiseDuration = 3.0f;
inline constexpr float PointsRiseDistance = 15.0f;
inline constexpr float PointsFadeStart = 0.7f;
// The user's label sits this far right of the template.
inline constexpr float UserPointsShift = 20.0f;

}  // namespace lanterra::timing
