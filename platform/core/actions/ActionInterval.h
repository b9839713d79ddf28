#pragma once
// An action with a duration: each step adds the frame time and applies the
// fraction of the duration that has passed.
#include "platform/core/actions/Action.h"

namespace stage {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    explicit ActionInterval(float duration) { duration_ = duration > 0.0f ? duration : 0.0f; }

    float elapsed_ = 0.0f;
    bool started_ = false;
};

}  // namespace stage
