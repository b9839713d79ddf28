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
