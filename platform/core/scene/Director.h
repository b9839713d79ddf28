#pragma once
// Runs the frame: timers and actions, the switch to a requested scene, the
// drawing of the running scene, and the drain of the frame's release pool.
// The director never reads a clock itself: the run loop (or a test) hands
// every frame its duration through stepFrame.
#include <memory>

#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/View.h"

namespace stage {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// Draws one frame of a scene; the window implements it. The frame is shown
// only after the after-draw event, so its listeners can still read it.
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual void drawFrame(Scene* scene) = 0;
    virtual void presentFrame() {}
};

class Director {
public:
    static constexpr const char* EventAfterUpdate = "director_after_update";
    static constexpr const char* EventAfterDraw = "director_after_draw";
    static constexpr const char* EventProjectionChanged = "director_projection_changed";

    static Director& getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    View& getView() { return view_; }
    Size getWinSize() const { return view_.getVisibleSize(); }
    Size getVisibleSize() const { return view_.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return view_.getVisibleOrigin(); }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor);
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    // While nothing but endless actions and emitters move, a frame is drawn
    // only this often (0: every frame); timers and actions still run every
    // frame. Input, a finite action, a scene switch or requestDraw draw at once.
    void setAmbientInterval(float seconds) { ambientInterval_ = seconds; }
    float getAmbientInterval() const { return ambientInterval_; }
    void requestDraw() { drawRequested_ = true; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // Called by a transition when it is over.
    void finishTransition(Scene* incoming);

    void stepFrame(float dt);
    unsigned getTotalFrames() const { return totalFrames_; }
    // Paused: frames are drawn but timers and actions stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stopped (in the background): frames do nothing at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    void setFrameDrawer(FrameDrawer* drawer) { drawer_ = drawer; }
    FrameDrawer* getFrameDrawer() const { return drawer_; }
    // Leaves no scene running and no listener registered (tests start from here).
    void reset();

private:
    Director();
    void scheduleActions();
    void switchScene();
    bool shouldDraw(float dt, bool switched);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    View view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    FrameDrawer* drawer_ = nullptr;
    float contentScaleFactor_ = 1.0f;
    float animationInterval_ = 1.0f / 60.0f;
    float ambientInterval_ = 0.0f;
    float sinceDrawn_ = 0.0f;
    bool drawRequested_ = true;
    unsigned totalFrames_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace stage
