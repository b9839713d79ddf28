/*
 * Declares a tint whose end colour is set at creation and whose start colour comes from the target
 * at start.
 */
#pragma once
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/Color.h"

namespace stage {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color);
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Copies no start colour; the clone reads its own when it starts.
    TintTo* clone() const override { return create(duration_, end_); }
    // Null tells callers there is no reverse, since the end colour alone does not say where to go
    // back to.
    TintTo* reverse() const override { return nullptr; }

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace stage
