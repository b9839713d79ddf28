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

namespace lanterra::timing {

// A tapped card rises this far this fast; played cards close ranks this fast.
inline constexpr float SelectDuration = 0.1f;
inline constexpr float SelectDistance = 15.0f;
inline constexpr float PlayedRearrange = 0.5f;

// The user's seat: the hand's share of the window width and widest spacing,
// the gaps round the avatar, and the spring it enters the table with.
inline constexpr float UserHandShareOfWidth = 0.75f;
inline constexpr float UserHandMaxDelta = 50.0f;
inline constexpr float UserAvatarMargin = 10.0f;
inline constexpr float UserHandGap = 10.0f;
inline constexpr float UserIndicatorGap = 3.0f;
inline constexpr float UserEnterDrop = 50.0f;
inline constexpr float UserEnterDuration = 0.1f;
inline constexpr float UserEnterPeriod = 1.0f;

// Pulsing markers (the lucky star, the strong-hand indicator): grow and
// shrink, and rock from side to side.
inline constexpr float PulseScale = 1.1f;
inline constexpr float PulseHalf = 0.5f;
inline constexpr float RockAngle = 5.0f;
inline constexpr float RockHalf = 0.3f;

// The arrow over the button to press flips round every half second.
inline constexpr float ArrowScale = 0.4f;
inline constexpr float ArrowFlipHalf = 0.5f;
inline constexpr float ArrowLift = 30.0f;

// Strong combinations blink three times, a second after the deal.
inline constexpr float BlinkDelay = 1.0f;
inline constexpr float BlinkDuration = 1.0f;
inline constexpr unsigned BlinkCount = 3;

// The seat grumbles every two minutes while the table waits for the user.
inline constexpr float WaitingTooLong = 120.0f;

// A card is picked up to be moved when the finger leaves the row this far
// above or below the card, or rests on the card this long.
inline constexpr float PullOutMargin = 8.0f;
inline constexpr float LongPressDelay = 0.5f;

// About to be frozen: still all 13 cards while another seat has fewer than 4.
inline constexpr unsigned AlmostOutCards = 4;

}  // namespace lanterra::timing
