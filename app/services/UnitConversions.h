#pragma once
// Conversions between density-independent pixels (dp, the ad network's
// unit), the window's pixels and the game's design points. The dip scale is
// the platform's (PlatformAgent::getDipScale); pixels per point are the
// view's frame width over the director's window width.
namespace lanterra {

struct UnitScales {
    float dipScale = 1.0f;
    float pixelsPerPoint = 1.0f;

    // The scales in force now.
    static UnitScales current();

    float dpToPixel(float dp) const { return dp * dipScale; }
    float pixelToDp(float px) const { return px / dipScale; }
    float pixelToPoint(float px) const { return px / pixelsPerPoint; }
    float pointToPixel(float pt) const { return pt * pixelsPerPoint; }
    float dpToPoint(float dp) const { return dp * dipScale / pixelsPerPoint; }
    float pointToDp(float pt) const { return pt * pixelsPerPoint / dipScale; }
};

float convertDpToPixel(float dp);
float convertPixelToDp(float px);
float convertPixelToPoint(float px);
float convertPointToPixel(float pt);
float convertDpToPoint(float dp);
float convertPointToDp(float pt);

}  // namespace lanterra
