#pragma once
// The timings, distances and numbers of the table screen, in one place.
// Durations are seconds, distances design points.
#include <array>
#include <cstdint>

namespace lanterra::table {

// Ranking board: rows stack 18 points apart and slide at 50 points a second.
inline constexpr float RankingRowHeight = 18.0f;
inline constexpr float RankingRowSpeed = 50.0f;
inline constexpr float RankingHighlightScale = 1.5f;
inline constexpr float RankingHighlightGrow = 0.3f;
inline constexpr float RankingHighlightShrink = 0.2f;
inline constexpr float RankingHighlightRate = 1.5f;

// The points a score-mode match is played to, by the stored goal index.
inline constexpr std::array<int, 4> GoalScores = {21, 31, 51, 81};
inline constexpr int DefaultGoalScore = 21;

// Finishing badge: a light turning 10 degrees every tenth of a second.
inline constexpr float BadgeLightScale = 1.25f;
inline constexpr unsigned char BadgeLightOpacity = 128;
inline constexpr float BadgeLightStep = 10.0f;
inline constexpr float BadgeLightStepTime = 0.1f;

// Played cards.
inline constexpr float PlayDuration = 0.35f;
inline constexpr float PlayedScale = 0.75f;
inline constexpr float PushBackDistance = 20.0f;
inline constexpr unsigned char PushBackGrey = 200;
inline constexpr float PlayedMaxWidthShare = 0.5f;
inline constexpr float PlayedMaxDelta = 25.0f;
inline constexpr float PlayedTilt = 5.0f;
// The arrow beside the newest play points at the seat that played it, this
// far out from the play's edge.
inline constexpr float OwnerArrowScale = 0.25f;
inline constexpr float OwnerArrowGap = 4.0f;
inline constexpr float SlamScale = 3.55f;
inline constexpr unsigned char SlamOpacity = 128;
inline constexpr float SlamHold = 0.1f;
inline constexpr unsigned LongStraightLength = 7;

// Game scene.
inline constexpr float SceneFadeTime = 0.5f;
inline constexpr float SpecialFadeIn = 1.5f;
inline constexpr float SpecialMove = 1.0f;
inline constexpr float SpecialFadeOut = 1.0f;
inline constexpr float EndButtonsDelay = 1.5f;
inline constexpr float GameOverButtonDelay = 2.0f;
inline constexpr float FastForward = 0.3f;
inline constexpr float DealSpeed = 0.5f;

// Control panel: the speed buttons' factors of the pacing.
inline constexpr std::array<float, 4> SpeedFactors = {0.025f, 0.25f, 0.5f, 1.0f};
// A countdown of 0 would restart forever.
inline constexpr std::int64_t MinimumWaitingMilliseconds = 2;

// Ending score layer.
inline constexpr float VipPulseTime = 2.0f;
inline constexpr float VipPulseHigh = 1.05f;
inline constexpr float VipPulseLow = 0.95f;
inline constexpr float VipLightTurnTime = 2.0f;
inline constexpr float StarCountTime = 0.5f;

}  // namespace lanterra::table
