/*
 * Turns visibility off in one update, and builds a Show as its reverse without looking at the
 * earlier visibility.
 */
#include "platform/core/actions/Hide.h"

#include "platform/core/actions/Show.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}
void Hide::update(float) {
    target_->setVisible(false);
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

}  // namespace stage
