/*
 * Keeps a touch's start, previous and current positions, all equal at first, so the delta is zero
 * until moveTo runs.
 */
#pragma once
// One finger (or the mouse) in design coordinates, from press to release.
#include "platform/core/base/Ref.h"
#include "platform/core/base/Vec2.h"

namespace stage {

class Touch : public Ref {
public:
    Touch(int id, Vec2 location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // The old location must be saved first; moving from (10, 10) to (13, 14) then gives a delta of
    // (3, 4).
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace stage
