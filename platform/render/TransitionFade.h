#pragma once
// Replaces a scene through black: the outgoing scene fades to the colour
// over the first half, the incoming one out of it over the second.
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/TransitionScene.h"
#include "platform/render/LayerColor.h"

namespace stage {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming,
                                  const Color3B& colour = Color3B::black());
    TransitionFade(float duration, Scene* incoming, const Color3B& colour);

    std::uint8_t getCoverOpacity() const { return cover_->getOpacity(); }

protected:
    void onProgress(float t) override;

private:
    RefPtr<LayerColor> cover_;
};

}  // namespace stage
