#pragma once
// Animates a plain float from one value to another and hands every value to
// a callback.
#include <functional>

#include "platform/core/actions/ActionInterval.h"

namespace stage {

class ActionFloat : public ActionInterval {
public:
    using Callback = std::function<void(float value)>;

    static ActionFloat* create(float duration, float from, float to, Callback callback);
    ActionFloat(float duration, float from, float to, Callback callback)
        : ActionInterval(duration), from_(from), to_(to), callback_(std::move(callback)) {}

    void update(float t) override {
        if (callback_) {
            callback_(from_ + (to_ - from_) * t);
        }
    }
    ActionFloat* clone() const override { return create(duration_, from_, to_, callback_); }
    ActionFloat* reverse() const override { return create(duration_, to_, from_, callback_); }

private:
    float from_;
    float to_;
    Callback callback_;
};

}  // namespace stage
