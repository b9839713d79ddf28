#pragma once
// Real time, with long stalls (a debugger, a dragged window) capped so
// animations do not jump.
#include <chrono>

#include "platform/core/scene/Clock.h"

namespace stage {

class SteadyClock : public Clock {
public:
    float nextFrameDelta() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace stage
