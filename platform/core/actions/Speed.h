/*
 * Wraps an interval action and scales the time it is given, leaving progress and completion to
 * that action. Starting sets up the base before the inner action, and stopping goes the other way
 * round.
 */
#pragma once
// Runs an action faster or slower; the rate can change while it runs.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    Speed(ActionInterval* action, float speed) : inner_(action), speed_(speed) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    // At speed 2, a step of 0.1 advances the inner action by 0.2; at speed 0 it receives zero time
    // and stays where it is.
    void step(float dt) override { inner_->step(dt * speed_); }
    bool isDone() const override { return inner_->isDone(); }
    Speed* clone() const override { return create(inner_->clone(), speed_); }
    Speed* reverse() const override;

    float getSpeed() const { return speed_; }
    // Takes effect from the next step; time already passed on is not rescaled.
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    float speed_;
};

}  // namespace stage
