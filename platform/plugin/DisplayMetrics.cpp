/*
 * Works out the display's density scale from SDL and reads the design scale from the director's
 * view.
 */
#include "platform/plugin/DisplayMetrics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/scene/Director.h"

namespace veltro::plugin {

namespace {
constexpr float DesktopDotsPerInch = 96.0f;
constexpr float MinimumDipScale = 1.0f;
constexpr float MaximumDipScale = 4.0f;
constexpr float DipScaleSteps = 4.0f;
}  // namespace

float DisplayMetrics::dipScaleForDensity(float dotsPerInch) {
    // Written as a negation so that NaN is caught along with zero and negative densities.
    if (!(dotsPerInch > 0.0f) || !std::isfinite(dotsPerInch)) {
        return MinimumDipScale;
    }
    // 110 dots make 4.58 quarter steps, rounded to 5, so the scale is 1.25.
    const float steps = std::round(dotsPerInch / DesktopDotsPerInch * DipScaleSteps);
    return std::clamp(steps / DipScaleSteps, MinimumDipScale, MaximumDipScale);
}

float DisplayMetrics::getDipScale() {
    float diagonal = 0.0f;
    // Asks about the first display only; a non-zero result is SDL's failure.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 ||
        SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) {
        return MinimumDipScale;
    }
    return dipScaleForDensity(diagonal);
}

float DisplayMetrics::getPixelsPerPoint() {
    return stage::Director::getInstance().getView().getScale();
}

}  // namespace veltro::plugin
