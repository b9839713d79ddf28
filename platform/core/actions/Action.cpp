/*
 * Starting records the target twice; stopping clears only target_, so originalTarget_ survives.
 */
#include "platform/core/actions/Action.h"

namespace stage {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

}  // namespace stage
