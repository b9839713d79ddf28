/*
 * Reads the start angle when it begins and turns by a fixed amount, which reverse() negates.
 */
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
    // Open to subclasses: RotateTo passes 0 at construction and fills it in at the start.
    float delta_;
    float start_ = 0.0f;
};

}  // namespace stage
