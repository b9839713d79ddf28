/*
 * Converts through the scales read anew on every call, so a changed window or density takes effect
 * at once and nothing is cached here.
 */
#include "app/services/UnitConversions.h"

#include "app/services/PlatformAgent.h"
#include "platform/plugin/DisplayMetrics.h"

namespace lanterra {

UnitScales UnitScales::current() {
    return {PlatformAgent::getInstance().getDipScale(),
            veltro::plugin::DisplayMetrics::getPixelsPerPoint()};
}

float convertDpToPixel(float dp) {
    return UnitScales::current().dpToPixel(dp);
}

float convertPixelToDp(float px) {
    return UnitScales::current().pixelToDp(px);
}

float convertPixelToPoint(float px) {
    return UnitScales::current().pixelToPoint(px);
}

float convertPointToPixel(float pt) {
    return UnitScales::current().pointToPixel(pt);
}

// Goes by way of pixels: with a dip scale of 2 and 4 pixels per point, 10 dp are 20 pixels, or 5
// points.
float convertDpToPoint(float dp) {
    return UnitScales::current().dpToPoint(dp);
}

float convertPointToDp(float pt) {
    return UnitScales::current().pointToDp(pt);
}

}  // namespace lanterra
