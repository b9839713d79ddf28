#pragma once
#include "platform/core/actions/ScaleTo.h"

namespace stage {

// Multiplies the scale the target has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    using ScaleTo::ScaleTo;

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(duration_, endX_, endY_); }
    ScaleBy* reverse() const override { return create(duration_, 1.0f / endX_, 1.0f / endY_); }
};

}  // namespace stage
