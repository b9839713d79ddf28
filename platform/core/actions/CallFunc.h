/*
 * Wraps a std::function as an instant action whose update() ignores the progress value and makes
 * the call; an empty function is skipped.
 */
#pragma once
#include <functional>

#include "platform/core/actions/ActionInstant.h"

namespace stage {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    void update(float) override {
        if (function_) {
            function_();
        }
    }
    // Copies share whatever the function captured by pointer or reference.
    CallFunc* clone() const override { return create(function_); }
    CallFunc* reverse() const override { return create(function_); }

private:
    std::function<void()> function_;
};

}  // namespace stage
