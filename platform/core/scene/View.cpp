/*
 * Derives the scales and the viewport from the frame and design sizes; a new design resolution may
 * widen the design to the current frame, while a new frame size only refits the existing design,
 * so set the frame first.
 */
#include "platform/core/scene/View.h"

#include <algorithm>

namespace stage {

void View::setFrameSize(Size pixels) {
    if (pixels.width > 0 && pixels.height > 0) {
        frame_ = pixels;
        fitFrameToDesign();
    }
}

void View::setDesignResolutionSize(Size points, Policy policy) {
    if (points.width > 0 && points.height > 0) {
        requested_ = points;
        policy_ = policy;
        fitDesignToFrame();
    }
}

void View::fitDesignToFrame() {
    design_ = requested_;
    if (policy_ == Policy::FixedHeight) {
        // A 1280 × 640 frame with 480 × 320 requested gives max(480, 640) = 640 points of width.
        design_.width =
            std::max(requested_.width, frame_.width * requested_.height / frame_.height);
    }
    fitFrameToDesign();
}

void View::fitFrameToDesign() {
    if (policy_ == Policy::ExactFit) {
        scaleX_ = frame_.width / design_.width;
        scaleY_ = frame_.height / design_.height;
        viewport_ = {0, 0, frame_.width, frame_.height};
        return;
    }
    scaleX_ = scaleY_ = std::min(frame_.width / design_.width, frame_.height / design_.height);
    const Size used{design_.width * scaleX_, design_.height * scaleY_};
    viewport_ = {(frame_.width - used.width) / 2, (frame_.height - used.height) / 2, used.width,
                 used.height};
}

Vec2 View::frameToDesign(Vec2 pixel) const {
    // The viewport's origin counts from the bottom, so y is flipped before the bar is subtracted.
    return {(pixel.x - viewport_.origin.x) / scaleX_,
            (frame_.height - pixel.y - viewport_.origin.y) / scaleY_};
}

}  // namespace stage
