#pragma once
// Moves add up: each step first takes in how far others moved the node since
// the previous step, so two moves (or a move and a drag) can share a node.
#include "platform/core/actions/ActionInterval.h"
#include "platform/core/base/Vec2.h"

namespace stage {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration_, delta_); }
    MoveBy* reverse() const override { return create(duration_, -delta_); }

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace stage
