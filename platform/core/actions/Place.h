#pragma once
// Puts the target at a position at once.
#include "platform/core/actions/ActionInstant.h"
#include "platform/core/base/Vec2.h"

namespace stage {

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    explicit Place(Vec2 position) : position_(position) {}
    void update(float) override;
    Place* clone() const override { return create(position_); }
    Place* reverse() const override { return create(position_); }

private:
    Vec2 position_;
};

}  // namespace stage
