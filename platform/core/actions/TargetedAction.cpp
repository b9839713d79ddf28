/*
 * Passes start, update and stop to an inner action that works on a node fixed at creation, while
 * the base class is started with the node that runs this action. Clones and reverses keep the same
 * fixed node.
 */
#include "platform/core/actions/TargetedAction.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

// The duration is copied from the action, so action must not be null and both run for the same
// time.
TargetedAction::TargetedAction(Node* target, FiniteTimeAction* action)
    : ActionInterval(action->getDuration()), forcedTarget_(target), inner_(action) {}

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return makeAutoreleased<TargetedAction>(target, action);
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The target argument is deliberately not passed on; the inner action gets the stored node,
    // kept alive by forcedTarget_.
    inner_->startWithTarget(forcedTarget_.get());
}

void TargetedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    inner_->update(t);
}

TargetedAction* TargetedAction::clone() const {
    return create(forcedTarget_.get(), inner_->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(forcedTarget_.get(), back) : nullptr;
}

}  // namespace stage
