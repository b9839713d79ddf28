#pragma once
// A relative move whose vector is what separates the node from the end
// position when it starts; it adds up with other moves like RelativeMoveBy.
#include "gx/action/RelativeMoveBy.h"

namespace gx {

class RelativeMoveTo : public RelativeMoveBy {
public:
    static RelativeMoveTo* create(float duration, const stage::Vec2& position);
    RelativeMoveTo(float duration, const stage::Vec2& position)
        : RelativeMoveBy(duration, {}), end_(position) {}

    void startWithTarget(stage::Node* target) override;
    RelativeMoveTo* clone() const override { return create(duration_, end_); }
    // A move to a place has no way back; an assertion line and null.
    RelativeMoveTo* reverse() const override;

private:
    stage::Vec2 end_;
};

}  // namespace gx
