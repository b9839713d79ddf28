#pragma once
// Turns window input into engine events: the mouse is touch 0, fingers are
// touches from 1, positions go from window pixels to design points, and
// Escape or the platform back key is the back key. Scripted input enters
// here too, already in design points.
#include <functional>
#include <map>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventCustom.h"
#include "platform/core/events/EventKeyboard.h"
#include "platform/core/events/EventTouch.h"
#include "platform/core/events/Touch.h"

namespace stage {

class InputRouter {
public:
    static constexpr int MouseTouchId = 0;

    void touch(EventTouch::Phase phase, int id, Vec2 designPoint);
    // F11 belongs to the window (full screen) and goes to `onFullScreenKey`
    // instead of the scenes.
    void key(KeyCode code, bool pressed);
    // Cancels every touch in progress (the window lost focus, a scene ended).
    void cancelAll();
    bool isTouching(int id) const { return touches_.count(id) != 0; }

    std::function<void()> onFullScreenKey;

private:
    std::map<int, RefPtr<Touch>> touches_;
};

}  // namespace stage
