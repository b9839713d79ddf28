/*
 * A FadeTo with its end fixed at 255; it begins from the opacity the target has.
 */
#pragma once
#include "platform/core/actions/FadeTo.h"

namespace stage {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

}  // namespace stage
