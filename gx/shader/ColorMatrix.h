#pragma once
// Colour matrices for hue, saturation, brightness and contrast. They act on
// column vectors (r, g, b, 1); the luminance weights are 0.3086, 0.6094 and
// 0.0820 (linear-light weights suited to colour adjustment).
#include "platform/core/base/Mat4.h"

namespace gx {

inline constexpr float LuminanceRed = 0.3086f;
inline constexpr float LuminanceGreen = 0.6094f;
inline constexpr float LuminanceBlue = 0.0820f;

// 0 is grey, 1 unchanged.
stage::Mat4 createSaturationMatrix(float s);
stage::Mat4 createBrightnessMatrix(float b);
stage::Mat4 createBrightnessMatrix(float br, float bg, float bb);
// Scales each channel about 0.5.
stage::Mat4 createContrastMatrix(float c);
stage::Mat4 createContrastMatrix(float cr, float cg, float cb);
// Shear along the grey axis: blue gains x·r + y·g.
stage::Mat4 createShearZMatrix(float x, float y);
// Rotates colours about the grey axis by `degrees`, keeping luminance.
stage::Mat4 createHueMatrix(float degrees);
void transformRGB(const stage::Mat4& matrix, float r, float g, float b, float& outR, float& outG,
                  float& outB);

}  // namespace gx
