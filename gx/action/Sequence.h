/*
 * Extends the platform's two-part sequence to any number of steps; the count decides which slot
 * the next action fills.
 */
#pragma once
// A sequence built step by step: Sequence::create()->then(a)->delay(0.2f)->then(f).
#include <functional>

#include "platform/core/actions/Sequence.h"

namespace gx {

class Sequence : public stage::Sequence {
public:
    static Sequence* create();
    Sequence();

    Sequence* then(stage::FiniteTimeAction* action);
    Sequence* then(std::function<void()> function);
    Sequence* delay(float seconds);
    std::size_t getCount() const { return count_; }

private:
    // Actions added so far, not slots in use: after three steps it is 3, though the first two
    // share a slot.
    std::size_t count_ = 0;
};

}  // namespace gx
