#pragma once
// How cards move on the table: durations in seconds, distances in points of
// the 480 x 320 design resolution.
namespace lanterra::timing {

// A row sorted into an arrangement order slides into place this fast.
inline constexpr float SortDuration = 0.5f;

// The hand's wave: card i starts after i x WaveStep and hops WaveHeight up
// and back down.
inline constexpr float WaveStep = 0.05f;
inline constexpr float WaveHeight = 20.0f;
inline constexpr float WaveHalfDuration = 0.1f;
inline constexpr float WavePause = 0.01f;

// Dealing: each flying card is this small, fades over the last part of its
// flight and turns once; the first dealt card lies on top.
inline constexpr float DealScale = 0.6f;
inline constexpr float DealFadeStart = 0.8f;
inline constexpr float DealSpin = 360.0f;
inline constexpr int DealTopZOrder = 100;

}  // namespace lanterra::timing
