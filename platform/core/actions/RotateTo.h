#pragma once
#include "platform/core/actions/RotateBy.h"

namespace stage {

// Turns the short way round to the given angle.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees) : RotateBy(duration, 0.0f), end_(degrees) {}

    void startWithTarget(Node* target) override;
    RotateTo* clone() const override { return create(duration_, end_); }
    RotateTo* reverse() const override { return nullptr; }

private:
    float end_;
};

}  // namespace stage
