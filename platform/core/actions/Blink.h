#pragma once
// Toggles visibility `blinks` times over the duration and restores the
// visibility the target had at the start when it stops.
#include "platform/core/actions/ActionInterval.h"

namespace stage {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    Blink(float duration, int blinks)
        : ActionInterval(duration), blinks_(blinks > 0 ? blinks : 1) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override { return create(duration_, blinks_); }
    Blink* reverse() const override { return create(duration_, blinks_); }

private:
    int blinks_;
    bool originalVisible_ = true;
};

}  // namespace stage
