/*
 * Creates fades to zero opacity and pairs them with FadeIn, which needs its full definition here
 * for reverse().
 */
#include "platform/core/actions/FadeOut.h"

#include "platform/core/actions/FadeIn.h"
#include "platform/core/base/Create.h"

namespace stage {

FadeOut* FadeOut::create(float duration) {
    return makeAutoreleased<FadeOut>(duration);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace stage
