/*
 * Each action here does its whole work in a single update() call and ignores the progress value.
 */
#include "platform/core/actions/InstantActions.h"

#include "platform/core/base/Create.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Node.h"

namespace stage {

Show* Show::create() { return makeAutoreleased<Show>(); }
void Show::update(float) { target_->setVisible(true); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeAutoreleased<Hide>(); }
void Hide::update(float) { target_->setVisible(false); }

Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }
void Place::update(float) { target_->setPosition(position_); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }
void RemoveSelf::update(float) {
    // Removal may drop other references to the node, so this one keeps it alive until the call
    // returns.
    RefPtr<Node> keep = target_;
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace stage
