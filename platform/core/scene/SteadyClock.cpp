/*
 * Returns the seconds since the previous call, clamped so a 3 s stall counts as 0.25; the first
 * call returns 1/60.
 */
#include "platform/core/scene/SteadyClock.h"

#include <algorithm>

namespace stage {

float SteadyClock::nextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0f / 60.0f;
    }
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return std::clamp(dt, 0.0f, 0.25f);
}

}  // namespace stage
