/*
 * A FadeTo with its end fixed at 0; it begins from the opacity the target has.
 */
#pragma once
#include "platform/core/actions/FadeTo.h"

namespace stage {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

}  // namespace stage
