/*
 * Creates fades to full opacity and pairs them with FadeOut, which needs its full definition here
 * for reverse().
 */
#include "platform/core/actions/FadeIn.h"

#include "platform/core/actions/FadeOut.h"
#include "platform/core/base/Create.h"

namespace stage {

FadeIn* FadeIn::create(float duration) {
    return makeAutoreleased<FadeIn>(duration);
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

}  // namespace stage
