#pragma once
// Makes the target visible.
#include "platform/core/actions/ActionInstant.h"

namespace stage {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float) override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

}  // namespace stage
