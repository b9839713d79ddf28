/*
 * Holds an end, a start and a delta for each axis; the start and delta are refreshed by every
 * startWithTarget(), so the action can be run again.
 */
#pragma once
#include "platform/core/actions/ActionInterval.h"

namespace stage {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    ScaleTo* reverse() const override { return nullptr; }

protected:
    // Target scales here, but ScaleBy stores its factors in them.
    float endX_, endY_;
    float startX_ = 1.0f, startY_ = 1.0f;
    float deltaX_ = 0.0f, deltaY_ = 0.0f;
};

}  // namespace stage
