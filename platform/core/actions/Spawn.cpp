/*
 * Runs two actions side by side under one duration, and reduces longer lists to nested pairs.
 * Start, update and stop are passed to both children; the base class is started before them and
 * stopped after them.
 */
#include "platform/core/actions/Spawn.h"

#include "platform/core/actions/DelayTime.h"
#include "platform/core/actions/Sequence.h"
#include "platform/core/base/Create.h"

namespace stage {

// The base gets a zero duration at first, because the real one is known after setActions has
// compared both actions.
Spawn::Spawn(FiniteTimeAction* first, FiniteTimeAction* second) : ActionInterval(0.0f) {
    setActions(first, second);
}

void Spawn::setActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    // A null argument becomes a zero-length delay, so both durations can be read below.
    FiniteTimeAction* a = first ? first : DelayTime::create(0.0f);
    FiniteTimeAction* b = second ? second : DelayTime::create(0.0f);
    const float da = a->getDuration();
    const float db = b->getDuration();
    duration_ = std::max(da, db);
    // With durations 1 and 3, the first action is wrapped in a sequence with a delay of 2; equal
    // durations leave both unwrapped.
    one_ = da < db ? Sequence::createWithTwoActions(a, DelayTime::create(db - da)) : a;
    two_ = db < da ? Sequence::createWithTwoActions(b, DelayTime::create(da - db)) : b;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return makeAutoreleased<Spawn>(first, second);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        return createWithTwoActions(nullptr, nullptr);
    }
    FiniteTimeAction* chain = actions.front();
    // Stops before the last element, which the final call adds: A, B, C becomes (A, B) here and
    // ((A, B), C) on return.
    for (std::size_t i = 1; i + 1 < actions.size(); ++i) {
        chain = createWithTwoActions(chain, actions[i]);
    }
    return createWithTwoActions(chain, actions.size() > 1 ? actions.back() : nullptr);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    one_->startWithTarget(target);
    two_->startWithTarget(target);
}

void Spawn::stop() {
    one_->stop();
    two_->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    one_->update(t);
    two_->update(t);
}

Spawn* Spawn::clone() const {
    return createWithTwoActions(one_->clone(), two_->clone());
}

Spawn* Spawn::reverse() const {
    FiniteTimeAction* a = one_->reverse();
    FiniteTimeAction* b = two_->reverse();
    // One child without a reverse makes the whole pair irreversible, reported as null.
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

}  // namespace stage
