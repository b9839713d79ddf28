#pragma once
// An action that happens at once; it is done as soon as it has started, so a
// sequence never applies it twice.
#include "platform/core/actions/Action.h"

namespace stage {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float) override { update(1.0f); }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
};

}  // namespace stage
