#pragma once
// Maps the window's pixels to the design resolution. With the fixed-height
// policy the design height is kept and the width follows the window's shape
// when the design resolution is set, so a 960 × 640 window shows 480 × 320
// points at scale 2; a window narrower than the design shows all of its width,
// with bars above and below. Screens lay themselves out once for that shape:
// a window resized later shows the same points whole and centred, with bars
// where the shapes differ, rather than cut off or beside empty space.
#include "platform/core/base/Rect.h"

namespace stage {

class View {
public:
    enum class Policy { FixedHeight, ExactFit };

    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(Size points, Policy policy);
    Size getDesignResolutionSize() const { return design_; }
    // Where the design area lies in the window: pixels, from the bottom left.
    Rect getViewport() const { return viewport_; }
    // Pixels per point.
    float getScale() const { return scaleY_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // A window position (pixels, y down) to design points (y up).
    Vec2 frameToDesign(Vec2 pixel) const;

private:
    void fitDesignToFrame();
    void fitFrameToDesign();

    Size frame_{960, 640};
    Size requested_{480, 320};
    Size design_{480, 320};
    Policy policy_ = Policy::FixedHeight;
    float scaleX_ = 2.0f;
    float scaleY_ = 2.0f;
    Rect viewport_{0, 0, 960, 640};
};

}  // namespace stage
