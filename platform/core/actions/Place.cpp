/*
 * Sets the stored position in a single update, whatever progress value is passed.
 */
#include "platform/core/actions/Place.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {

Place* Place::create(Vec2 position) {
    return makeAutoreleased<Place>(position);
}
void Place::update(float) {
    target_->setPosition(position_);
}

}  // namespace stage
