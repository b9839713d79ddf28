/*
 * Fades through a colour by changing the opacity of one full-colour layer, added as a child at
 * opacity 0 and driven by onProgress.
 */
#include "platform/render/TransitionFade.h"

#include <cmath>

#include "platform/core/base/Create.h"

namespace stage {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& colour) {
    return makeAutoreleased<TransitionFade>(duration, incoming, colour);
}

TransitionFade::TransitionFade(float duration, Scene* incoming, const Color3B& colour)
    : TransitionScene(duration, incoming) {
    cover_ = LayerColor::create(Color4B(colour, 0));
    addChild(cover_.get());
}

void TransitionFade::onProgress(float t) {
    // Up to full cover at the middle, then back down.
    const float cover = t < 0.5f ? t * 2 : (1 - t) * 2;
    // At t = 0.25 or 0.75 cover is 0.5, giving 127.5, rounded to 128. t must stay within 0 to 1,
    // or the cast would wrap.
    cover_->setOpacity(static_cast<std::uint8_t>(std::lround(cover * 255)));
}

}  // namespace stage
