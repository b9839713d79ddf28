/*
 * Sets the target visible on update, ignoring the progress value, and gives Hide as the reverse
 * action.
 */
#include "platform/core/actions/Show.h"

#include "platform/core/actions/Hide.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

Show* Show::create() {
    return makeAutoreleased<Show>();
}
void Show::update(float) {
    target_->setVisible(true);
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}

}  // namespace stage
