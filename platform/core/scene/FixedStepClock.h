#pragma once
// A clock for tests and scripted runs: every frame lasts the same time.
#include "platform/core/scene/Clock.h"

namespace stage {

class FixedStepClock : public Clock {
public:
    explicit FixedStepClock(float step = 1.0f / 60.0f) : step_(step) {}
    float nextFrameDelta() override { return step_; }

private:
    float step_;
};

}  // namespace stage
