#pragma once
// Touches one at a time. A listener whose began callback answers true claims
// the touch and alone hears its moves and its end; with swallowing on, the
// claim also hides the touch from every listener behind it.
#include <functional>
#include <vector>

#include "platform/core/events/EventListener.h"

namespace stage {

class EventListenerTouchOneByOne : public EventListener {
public:
    using Began = std::function<bool(Touch*, Event*)>;
    using Phase = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    Began onTouchBegan;
    Phase onTouchMoved;
    Phase onTouchEnded;
    Phase onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch) { claimed_.push_back(touch); }
    void unclaim(const Touch* touch);

private:
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

    bool swallowTouches_ = false;
    std::vector<Touch*> claimed_;
};

}  // namespace stage
