#include "app/components/AnimationSpeed.h"

#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"

namespace lanterra {
namespace {

// A frame at this scale runs well over ten seconds of table time, past the
// longest animation or wait, so each ends in the frame it starts.
constexpr float InstantScale = 1000.0f;
constexpr unsigned SpeedCount = 3;

// Tables up: one taking the place of another comes up before the other goes.
int& tables() {
    static int count = 0;
    return count;
}

void apply(float scale) {
    stage::Director::getInstance().getScheduler()->setTimeScale(scale);
}

}  // namespace

AnimationSpeed::Speed AnimationSpeed::stored() {
    const unsigned value = gx::get<Data<DataKey::AnimationSpeed>>();
    return value < SpeedCount ? static_cast<Speed>(value) : Speed::Normal;
}

AnimationSpeed::Speed AnimationSpeed::next(Speed speed) {
    return static_cast<Speed>((static_cast<unsigned>(speed) + 1) % SpeedCount);
}

void AnimationSpeed::store(Speed speed) {
    gx::set<Data<DataKey::AnimationSpeed>>(static_cast<unsigned>(speed));
    if (tables() > 0)
        apply(timeScale(speed));
}

float AnimationSpeed::timeScale(Speed speed) {
    switch (speed) {
        case Speed::Fast:
            return 2.0f;
        case Speed::Instant:
            return InstantScale;
        case Speed::Normal:
            break;
    }
    return 1.0f;
}

std::string AnimationSpeed::key(Speed speed) {
    static const char* const names[] = {"animation_speed_normal", "animation_speed_fast",
                                        "animation_speed_instant"};
    return names[static_cast<unsigned>(speed)];
}

void AnimationSpeed::enterTable() {
    ++tables();
    apply(timeScale(stored()));
}

void AnimationSpeed::leaveTable() {
    if (tables() > 0 && --tables() == 0)
        apply(1.0f);
}

float AnimationSpeed::playerSeconds(float seconds) {
    return seconds * stage::Director::getInstance().getScheduler()->getTimeScale();
}

}  // namespace lanterra
