/*
 * Blends the target's colour channel by channel towards an end colour. The start colour is read in
 * startWithTarget, so that must run before the first update.
 */
#include "platform/core/actions/TintTo.h"

#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace stage {
namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // Working in float lets a channel fall as well as rise, and lround avoids truncation: 0 to 255
    // at t = 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

}  // namespace

TintTo* TintTo::create(float duration, Color3B color) {
    return makeAutoreleased<TintTo>(duration, color);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor(
        {mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

}  // namespace stage
