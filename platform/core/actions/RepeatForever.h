#pragma once
// Restarts an action whenever it ends, carrying the time left over into the
// next round. Never done: stop it, or its target.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action) : ActionInterval(0.0f), inner_(action) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }
    RepeatForever* clone() const override { return create(inner_->clone()); }
    RepeatForever* reverse() const override;

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace stage
