/*
 * An instant action whose reverse() returns the base type ActionInstant, because a Show is not a
 * Hide.
 */
#pragma once
// Makes the target invisible.
#include "platform/core/actions/ActionInstant.h"

namespace stage {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

}  // namespace stage
