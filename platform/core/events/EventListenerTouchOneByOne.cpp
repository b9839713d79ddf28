/*
 * Creates autoreleased touch listeners and keeps their list of claimed touches, compared by
 * pointer rather than by touch id.
 */
#include "platform/core/events/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace stage {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

// Removes every entry for the touch and does nothing when it was not claimed.
void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
    claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), touch), claimed_.end());
}

}  // namespace stage
