/*
 * An interval without an update() of its own, so it only lets time pass; Sequence uses zero-length
 * ones as fillers.
 */
#pragma once
#include "platform/core/actions/ActionInterval.h"

namespace stage {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}

    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

}  // namespace stage
