#include "platform/core/scene/View.h"

namespace stage {

void View::setFrameSize(Size pixels) {
    if (pixels.width > 0 && pixels.height > 0) {
        frame_ = pixels;
        recompute();
    }
}

void View::setDesignResolutionSize(Size points, Policy policy) {
    if (points.width > 0 && points.height > 0) {
        requested_ = points;
        policy_ = policy;
        recompute();
    }
}

void View::recompute() {
    scaleY_ = frame_.height / requested_.height;
    if (policy_ == Policy::FixedHeight) {
        scaleX_ = scaleY_;
        design_ = {frame_.width / scaleX_, requested_.height};
    } else {
        scaleX_ = frame_.width / requested_.width;
        design_ = requested_;
    }
}

Vec2 View::frameToDesign(Vec2 pixel) const {
    return {pixel.x / scaleX_, (frame_.height - pixel.y) / scaleY_};
}

}  // namespace stage
