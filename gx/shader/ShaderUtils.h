#pragma once
// Generated programs of the toolkit: the HSV colour program and separable
// Gaussian blurs.
//
// Blur weights, N taps and deviation σ: w(i) = 0.3989423 / σ · exp(−½ (i/σ)²)
// for i = 0..N, normalised so that w(0) + 2 (w(1) + … + w(N)) = 1. With
// linear sampling and an even N, neighbouring taps (1, 2), (3, 4), … are
// merged into one sample between them (the hardware's bilinear filter
// mixes the two), halving the texture reads.
#include <cstddef>
#include <string>
#include <vector>

namespace stage {
class GLProgram;
class GLProgramState;
}  // namespace stage

namespace gx {

inline constexpr const char* HsvProgramName = "gx_hsv_program";

struct BlurTap {
    float offset;  // in texels from the centre
    float weight;
};

// w(0) .. w(N), normalised.
std::vector<float> blurWeights(std::size_t taps, float sigma);
// The one-sided samples after merging (the centre excluded).
std::vector<BlurTap> blurTaps(std::size_t taps, bool linearSampling, float sigma);

std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t taps,
                                   bool linearSampling, float sigma);
std::string createBlurFragmentShader(std::size_t taps, bool linearSampling, float sigma);
stage::GLProgram* createHorizontalBlurProgram(std::size_t size, std::size_t taps,
                                              bool linearSampling, float sigma);
stage::GLProgram* createVerticalBlurProgram(std::size_t size, std::size_t taps, bool linearSampling,
                                            float sigma);
std::string blurProgramName(bool vertical, std::size_t size, std::size_t taps, bool linearSampling,
                            float sigma);

// A new program state of "gx_hsv_program" (registered on first use).
stage::GLProgramState* createHsvProgramState();

}  // namespace gx
