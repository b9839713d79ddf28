/*
 * Show and Hide reverse into each other, while Place and RemoveSelf have no stored earlier state
 * and reverse into plain copies of themselves.
 */
#pragma once
// The small one-shot actions: show, hide, place, remove self.
#include "platform/core/actions/ActionInstant.h"
#include "platform/core/base/Vec2.h"

namespace stage {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float) override;
    Show* clone() const override { return create(); }
    // Defined in the source file because Hide is not yet declared at this point; the base return
    // type lets it hand back another class.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    explicit Place(Vec2 position) : position_(position) {}
    void update(float) override;
    Place* clone() const override { return create(position_); }
    // The position the node had before is not recorded, so the reverse places it at the same spot.
    Place* reverse() const override { return create(position_); }

private:
    Vec2 position_;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void update(float) override;
    RemoveSelf* clone() const override { return create(cleanup_); }
    RemoveSelf* reverse() const override { return create(cleanup_); }

private:
    // Passed on unchanged to the node's removal call, and kept by clone() and reverse().
    bool cleanup_;
};

}  // namespace stage
