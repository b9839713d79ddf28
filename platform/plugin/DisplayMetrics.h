#pragma once
// The two scales between the window's pixels and the units the plug-ins
// speak: density-independent pixels (the display's density against the
// desktop's 96 dots an inch) and the game's design points.
namespace veltro::plugin {

class DisplayMetrics {
public:
    // Pixels per density-independent pixel, in quarter steps from 1 to 4;
    // 1 when the display does not say.
    static float getDipScale();
    // The view's frame width over the director's window width.
    static float getPixelsPerPoint();
    // The density of a display of `dotsPerInch`, as getDipScale rounds it.
    static float dipScaleForDensity(float dotsPerInch);
};

}  // namespace veltro::plugin
