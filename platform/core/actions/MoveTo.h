/*
 * A MoveBy whose delta stays empty until the start; since it inherits update(), moves by others
 * also shift where it lands.
 */
#pragma once
#include "platform/core/actions/MoveBy.h"

namespace stage {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position) : MoveBy(duration, {}), end_(position) {}

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(duration_, end_); }
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

}  // namespace stage
