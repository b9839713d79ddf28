/*
 * Holds the end opacity from construction and the start opacity from startWithTarget(), so one
 * action can start again from a new value.
 */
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
    // The end value alone gives no way back, so callers must expect null.
    FadeTo* reverse() const override { return nullptr; }

protected:
    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

}  // namespace stage
