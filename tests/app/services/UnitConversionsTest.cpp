/*
 * Checks conversions between dp, pixels and points in two ways: on UnitScales values built by
 * hand, then through the free functions that read the current scales. The second test has to give
 * the director's view a known frame and design resolution first, since the current scales are
 * derived from it.
 */
#include <gtest/gtest.h>

#include "app/services/UnitConversions.h"
#include "platform/core/scene/Director.h"

namespace lanterra {
namespace {

TEST(UnitConversionsTest, EveryWayBetweenDpPixelsAndPoints) {
    struct Case {
        const char* name;
        // The braces hold the dp scale first, then the pixels per point. With {1.5, 2}, 12 dp are
        // 12 * 1.5 = 18 pixels and 18 / 2 = 9 points; the other way, 12 points are 24 pixels and
        // 24 / 1.5 = 16 dp.
        UnitScales scales;
        float dpToPixel, pixelToDp, pixelToPoint, pointToPixel, dpToPoint, pointToDp;
    };
    // Each case converts 12 of the unit named first.
    const Case cases[] = {
        {"one pixel a point, plain density", {1, 1}, 12, 12, 12, 12, 12, 12},
        {"two pixels a point, plain density", {1, 2}, 12, 12, 6, 24, 6, 24},
        {"two pixels a point, density 1.5", {1.5f, 2}, 18, 8, 6, 24, 9, 16},
        {"half a pixel a point, density 3", {3, 0.5f}, 36, 4, 24, 6, 72, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.scales.dpToPixel(12), c.dpToPixel);
        EXPECT_FLOAT_EQ(c.scales.pixelToDp(12), c.pixelToDp);
        EXPECT_FLOAT_EQ(c.scales.pixelToPoint(12), c.pixelToPoint);
        EXPECT_FLOAT_EQ(c.scales.pointToPixel(12), c.pointToPixel);
        EXPECT_FLOAT_EQ(c.scales.dpToPoint(12), c.dpToPoint);
        EXPECT_FLOAT_EQ(c.scales.pointToDp(12), c.pointToDp);
        // There and back again.
        EXPECT_FLOAT_EQ(c.scales.pixelToDp(c.scales.dpToPixel(12)), 12);
        EXPECT_FLOAT_EQ(c.scales.pointToDp(c.scales.dpToPoint(12)), 12);
    }
}

TEST(UnitConversionsTest, CurrentScalesComeFromTheViewAndTheDisplay) {
    auto& view = stage::Director::getInstance().getView();
    // The view belongs to a singleton, so its frame size is kept here and put back at the end.
    const stage::Size frame = view.getFrameSize();
    view.setFrameSize({1280, 720});
    // With FixedHeight the height alone sets the scale; the width would give 1280 / 480, about
    // 2.67.
    view.setDesignResolutionSize({480, 320}, stage::View::Policy::FixedHeight);
    // 720 pixels for 320 points; without a display the density is plain.
    EXPECT_FLOAT_EQ(UnitScales::current().pixelsPerPoint, 2.25f);
    EXPECT_FLOAT_EQ(UnitScales::current().dipScale, 1.0f);
    EXPECT_FLOAT_EQ(convertPointToPixel(100), 225);
    EXPECT_FLOAT_EQ(convertPixelToPoint(225), 100);
    // At density 1, 45 dp are 45 pixels, and 45 / 2.25 = 20 points.
    EXPECT_FLOAT_EQ(convertDpToPoint(45), 20);
    EXPECT_FLOAT_EQ(convertPointToDp(20), 45);
    EXPECT_FLOAT_EQ(convertDpToPixel(7), 7);
    EXPECT_FLOAT_EQ(convertPixelToDp(7), 7);
    view.setFrameSize(frame);
}

}  // namespace
}  // namespace lanterra
