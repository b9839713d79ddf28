#pragma once
#include <cstdint>

#include "platform/core/actions/ActionInterval.h"

namespace stage {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration_, end_); }
    FadeTo* reverse() const override { return nullptr; }

protected:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override { return FadeIn::create(duration_); }
};

}  // namespace stage
