#pragma once
// Takes the target out of its parent (stopping its actions with cleanup).
#include "platform/core/actions/ActionInstant.h"

namespace stage {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void update(float) override;
    RemoveSelf* clone() const override { return create(cleanup_); }
    RemoveSelf* reverse() const override { return create(cleanup_); }

private:
    bool cleanup_;
};

}  // namespace stage
