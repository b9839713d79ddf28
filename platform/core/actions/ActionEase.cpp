/*
 * Bends the time that an inner interval action sees. The wrapper runs the clock, and update()
 * passes t through tween() and hands the result to the inner action, which makes the actual
 * change. The inner action's own step() is not called from here, so start and stop are forwarded
 * to keep its target in line with the wrapper's.
 */
#include "platform/core/actions/ActionEase.h"

#include "platform/core/base/Create.h"

namespace stage {
namespace {

// Playing a curve backwards in time mirrors it: in becomes out.
Easing mirrored(Easing easing) {
    switch (easing) {
        case Easing::In:
            return Easing::Out;
        case Easing::Out:
            return Easing::In;
        case Easing::SineIn:
            return Easing::SineOut;
        case Easing::SineOut:
            return Easing::SineIn;
        case Easing::ExponentialIn:
            return Easing::ExponentialOut;
        case Easing::ExponentialOut:
            return Easing::ExponentialIn;
        case Easing::BackIn:
            return Easing::BackOut;
        case Easing::BackOut:
            return Easing::BackIn;
        case Easing::QuadIn:
            return Easing::QuadOut;
        case Easing::QuadOut:
            return Easing::QuadIn;
        // Curves without a partner above, such as InOut and ElasticOut, stay as they are.
        default:
            return easing;
    }
}

}  // namespace

// The action must not be null, as its duration is read at once.
ActionEase::ActionEase(ActionInterval* action, Easing easing, float parameter)
    : ActionInterval(action->getDuration()),
      inner_(action),
      easing_(easing),
      parameter_(parameter) {}

ActionEase* ActionEase::create(ActionInterval* action, Easing easing, float parameter) {
    return makeAutoreleased<ActionEase>(action, easing, parameter);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(tween(easing_, t, parameter_));
}

ActionEase* ActionEase::reverse() const {
    ActionInterval* back = inner_->reverse();
    // An inner action without a reverse makes the eased one irreversible too.
    return back ? create(back, mirrored(easing_), parameter_) : nullptr;
}

}  // namespace stage
