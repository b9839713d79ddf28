#pragma once
// Rotations in degrees, clockwise like the node's rotation.
#include "platform/core/actions/ActionInterval.h"

namespace stage {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration_, delta_); }
    RotateBy* reverse() const override { return create(duration_, -delta_); }

protected:
    float delta_;
    float start_ = 0.0f;
};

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
