/*
 * Extends the platform's two-part spawn to any number of parallel parts, keeping its own
 * references to the parts it is rebuilt from.
 */
#pragma once
// A spawn built step by step: Spawn::create()->with(a)->with(b).
#include <functional>

#include "platform/core/actions/Spawn.h"

namespace gx {

class Spawn : public stage::Spawn {
public:
    static Spawn* create();
    Spawn();

    Spawn* with(stage::FiniteTimeAction* action);
    Spawn* with(std::function<void()> function);
    Spawn* delay(float seconds);
    std::size_t getCount() const { return count_; }

private:
    // The parts as given, before padding; once a third action is added, this one holds a nested
    // spawn of the earlier ones.
    stage::RefPtr<stage::FiniteTimeAction> first_;
    stage::RefPtr<stage::FiniteTimeAction> second_;
    std::size_t count_ = 0;
};

}  // namespace gx
