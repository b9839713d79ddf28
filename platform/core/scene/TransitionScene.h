#pragma once
// Shows the outgoing scene for the first half of the duration and the
// incoming one for the second, then hands the incoming scene to the
// director. The outgoing scene exits only when the transition ends, the
// incoming one has entered from the start (its entry-finished hook waits).
// Subclasses draw their effect as children of the transition.
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Scene.h"

namespace stage {

class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene* incoming);

    bool isTransition() const override { return true; }
    // The director calls this with the scene that was running.
    void setOutgoing(Scene* outgoing) { outgoing_ = outgoing; }
    Scene* getIncoming() const { return incoming_.get(); }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    // t from 0 to 1 over the whole transition.
    virtual void onProgress(float t) { (void)t; }

private:
    void finish();

    float duration_;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
};

}  // namespace stage
