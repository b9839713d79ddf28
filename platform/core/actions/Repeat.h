#pragma once
// Runs an action a number of times; the inner action restarts at every
// boundary, also when one long frame crosses several.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override { return done_ >= times_; }
    Repeat* clone() const override { return create(inner_->clone(), times_); }
    Repeat* reverse() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned done_ = 0;
};

}  // namespace stage
