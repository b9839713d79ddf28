#pragma once
// Maps the window's pixels to the design resolution. With the fixed-height
// policy the design height is kept and the width follows the window's shape,
// so a 960 × 640 window shows 480 × 320 points at scale 2.
#include "platform/core/base/Rect.h"

namespace stage {

class View {
public:
    enum class Policy { FixedHeight, ExactFit };

    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(Size points, Policy policy);
    Size getDesignResolutionSize() const { return design_; }
    // Pixels per point.
    float getScale() const { return scaleY_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // A window position (pixels, y down) to design points (y up).
    Vec2 frameToDesign(Vec2 pixel) const;

private:
    void recompute();

    Size frame_{960, 640};
    Size requested_{480, 320};
    Size design_{480, 320};
    Policy policy_ = Policy::FixedHeight;
    float scaleX_ = 2.0f;
    float scaleY_ = 2.0f;
};

}  // namespace stage
