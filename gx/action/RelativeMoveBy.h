#pragma once
// A move by a vector that adds to whatever else moves the node: each step
// first takes in how far the node was moved by others since the last step.
// Two relative moves, or a relative move and any other move, can run on
// one node at once and their displacements add up.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/Vec2.h"

namespace gx {

class RelativeMoveBy : public stage::ActionInterval {
public:
    static RelativeMoveBy* create(float duration, const stage::Vec2& vector);
    RelativeMoveBy(float duration, const stage::Vec2& vector)
        : ActionInterval(duration), vector_(vector) {}

    void startWithTarget(stage::Node* target) override;
    void update(float t) override;
    RelativeMoveBy* clone() const override { return create(duration_, vector_); }
    RelativeMoveBy* reverse() const override { return create(duration_, -vector_); }

protected:
    stage::Vec2 vector_;
    stage::Vec2 start_;
    stage::Vec2 previous_;
};

}  // namespace gx
