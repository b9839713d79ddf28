/*
 * Splits its own progress between two halves, starting each one only when its turn comes. last_
 * records the half updated last, with -1 for none yet. Before the second half starts, the first is
 * brought to its end and stopped, so the second sees the state the first left behind.
 */
#include "platform/core/actions/Sequence.h"

#include "platform/core/actions/DelayTime.h"
#include "platform/core/base/Create.h"

namespace stage {

Sequence::Sequence(FiniteTimeAction* first, FiniteTimeAction* second) : ActionInterval(0.0f) {
    setActions(first, second);
}

void Sequence::setActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    // A missing half becomes a zero-length delay, so the other methods never meet a null action.
    actions_[0] = first ? first : DelayTime::create(0.0f);
    actions_[1] = second ? second : DelayTime::create(0.0f);
    duration_ = actions_[0]->getDuration() + actions_[1]->getDuration();
    // Lengths 1 and 3 give 0.25; the check avoids dividing by zero when both halves are instant.
    split_ = duration_ > 0.0f ? actions_[0]->getDuration() / duration_ : 0.0f;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return makeAutoreleased<Sequence>(first, second);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        return createWithTwoActions(nullptr, nullptr);
    }
    FiniteTimeAction* chain = actions.front();
    if (actions.size() == 1) {
        return createWithTwoActions(chain, nullptr);
    }
    // Four actions nest to the left, as (((1, 2), 3), 4); the last pair is made after the loop.
    for (std::size_t i = 1; i + 1 < actions.size(); ++i) {
        chain = createWithTwoActions(chain, actions[i]);
    }
    return createWithTwoActions(chain, actions.back());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    last_ = -1;
}

void Sequence::stop() {
    // Only a half that was started and is not done still needs stopping.
    if (last_ >= 0 && !actions_[last_]->isDone()) {
        actions_[last_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const int found = t < split_ ? 0 : 1;
    float local;
    if (found == 0) {
        local = split_ > 0.0f ? t / split_ : 1.0f;
    } else {
        // With a split of 0.25, t = 0.5 gives a third of the second half. A split of 1 means the
        // second half has no length, so it goes straight to its end.
        local = split_ < 1.0f ? (t - split_) / (1.0f - split_) : 1.0f;
    }
    if (found == 1 && last_ != 1) {
        // Finish the first action, even when one big step jumped over it.
        if (last_ == -1) {
            actions_[0]->startWithTarget(target_);
        }
        actions_[0]->update(1.0f);
        actions_[0]->stop();
    }
    if (found == last_ && actions_[found]->isDone()) {
        return;
    }
    if (found != last_) {
        // Starting this late lets the second action read the position or opacity the first one
        // ended with.
        actions_[found]->startWithTarget(target_);
    }
    actions_[found]->update(local);
    last_ = found;
}

Sequence* Sequence::clone() const {
    return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone());
}

Sequence* Sequence::reverse() const {
    FiniteTimeAction* second = actions_[1]->reverse();
    FiniteTimeAction* first = actions_[0]->reverse();
    // One half without a reverse, such as a MoveTo, leaves the whole sequence without one.
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    return createWithTwoActions(second, first);
}

}  // namespace stage
