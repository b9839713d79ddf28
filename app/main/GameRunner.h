#pragma once
// The developer's scene viewer inside `thirteen`: opens any scene file as
// the running scene, runs frames on the real or a fixed clock, feeds
// scripted input, and writes screenshots.
#include <memory>
#include <string>

#include "app/main/ViewerOptions.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Clock.h"
#include "platform/render/Image.h"
#include "platform/window/Window.h"

namespace stage {
class Scene;
}

namespace lanterra::viewer {

class ScriptPlayer;

class Viewer {
public:
    explicit Viewer(ViewerOptions options);
    ~Viewer();

    // Window, resources, loaders and the scene; false with the reason.
    bool setUp(std::string& error);
    // The whole run; the process exit code.
    int run();
    void stepFrames(int frames);
    // The next drawn frame is written to `file` (empty: kept in memory only).
    void requestScreenshot(const std::string& file);
    stage::Image* getLastScreenshot() const { return lastShot_.get(); }
    stage::Scene* getScene() const { return scene_.get(); }
    stage::Window* getWindow() const { return window_.get(); }
    bool hadScreenshotError() const { return screenshotFailed_; }

private:
    void onFrameDrawn();

    ViewerOptions options_;
    std::unique_ptr<stage::Window> window_;
    std::unique_ptr<stage::Clock> clock_;
    std::unique_ptr<ScriptPlayer> script_;
    stage::RefPtr<stage::Scene> scene_;
    gx::UniqueListener afterDraw_;
    bool shotPending_ = false;
    std::string shotFile_;
    stage::RefPtr<stage::Image> lastShot_;
    bool screenshotFailed_ = false;
    bool offline_ = false;  // scripted or counted frames: as fast as possible
};

}  // namespace lanterra::viewer
