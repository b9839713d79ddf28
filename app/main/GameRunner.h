#pragma once
// Runs the game: the window, the application's start-up, the first screen
// (the launch scene, a screen named on the command line, or a scene file),
// and the frame loop on the real or a fixed clock, with scripted input,
// screenshots, frame times and the node dump for checks outside the game.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/main/AppDelegate.h"
#include "app/main/GameOptions.h"
#include "app/main/SaveTroubleNotice.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Clock.h"
#include "platform/files/FolderLock.h"
#include "platform/render/Image.h"
#include "platform/window/Window.h"

namespace lanterra {

class DealMemory;
class FrameTimes;
class ScriptPlayer;

class GameRunner {
public:
    // Exit codes: the run ended well, the game could not run, bad usage.
    static constexpr int Done = 0;
    static constexpr int Failed = 1;
    static constexpr int Usage = 2;

    explicit GameRunner(GameOptions options);
    ~GameRunner();

    // Window, start-up and the first screen; an exit code other than Done
    // with the reason in `error` when the run cannot start.
    int setUp(std::string& error);
    // The whole run; the process exit code.
    int run();
    void stepFrames(int frames);
    // The next drawn frame is written to `file` (empty: kept in memory only).
    void requestScreenshot(const std::string& file);
    stage::Image* getLastScreenshot() const { return lastShot_.get(); }
    stage::Window* getWindow() const { return window_.get(); }

private:
    bool loadScript(std::string& error);
    int openFirstScreen(std::string& error);
    void onFrameDrawn();
    // True when this frame is the run's last.
    bool isLastFrame(int frame, bool scripted) const;
    int finish(int code);

    GameOptions options_;
    // Held for the whole run: one game at a time writes the save.
    std::optional<stage::FolderLock> instance_;
    std::unique_ptr<stage::Window> window_;
    std::unique_ptr<AppDelegate> app_;
    std::unique_ptr<stage::Clock> clock_;
    std::unique_ptr<ScriptPlayer> script_;
    SaveTroubleNotice saveTrouble_;
    std::unique_ptr<FrameTimes> frameTimes_;
    std::unique_ptr<DealMemory> dealMemory_;
    gx::UniqueListener afterDraw_;
    bool shotPending_ = false;
    std::string shotFile_;
    stage::RefPtr<stage::Image> lastShot_;
    bool screenshotFailed_ = false;
};

}  // namespace lanterra
