#pragma once
// Runs an action on another node than the one that runs this action, so a
// sequence on one node can animate its neighbours in turn.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    TargetedAction(Node* target, FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;

private:
    RefPtr<Node> forcedTarget_;
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace stage
