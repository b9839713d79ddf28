#include "app/main/GameRunner.h"

#include <SDL.h>

#include "app/common/RunSettings.h"
#include "app/components/DealArchive.h"
#include "app/components/Preferences.h"
#include "app/interfaces/launch-scene/LaunchScene.h"
#include "app/main/DealMemory.h"
#include "app/main/FrameTimes.h"
#include "app/main/InputScript.h"
#include "app/main/NodeDump.h"
#include "app/main/ScreenOpener.h"
#include "app/main/ScriptPlayer.h"
#include "app/main/ViewerLoaders.h"
#include "app/widgets/SceneUtils.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/StopRequest.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/FixedStepClock.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/SteadyClock.h"
#include "platform/files/FileUtils.h"

namespace lanterra {
namespace {

// How often a game out of sight looks for the window coming back.
constexpr Uint32 BackgroundPollMilliseconds = 50;
// How often a screen where only decorations move (a shine, a bob, a turning
// light) is drawn on the real clock.
constexpr float AmbientSeconds = 1.0f / 15.0f;

}  // namespace

GameRunner::GameRunner(GameOptions options) : options_(std::move(options)) {}

GameRunner::~GameRunner() {
    // What the run stored is in the file before the process ends, however
    // the run ended; the writer's thread is idle from here on.
    Preferences::getInstance().finishWrites();
    DealArchive::getInstance().finishWrites();
    afterDraw_.reset();
    frameTimes_.reset();
    stage::Director::getInstance().reset();
    app_.reset();
    window_.reset();
}

int GameRunner::setUp(std::string& error) {
    // SIGTERM and SIGINT end the run as closing the window does, at the next
    // frame or out of any wait for the data folder; SDL's own handlers
    // would only queue a quit that nobody reads while the start-up waits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    stage::StopRequest::installHandlers();
    instance_ =
        stage::FolderLock::tryLockInstance(stage::FileUtils::getInstance().getWritablePath());
    if (!instance_) {
        error = "Thirteen is already running (data folder " +
                stage::FileUtils::getInstance().getWritablePath() + ")";
        return Failed;
    }
    const bool offline = options_.isOffline();
    window_ = stage::Window::create(
        {options_.width, options_.height, "Thirteen", /*hidden=*/offline, /*vsync=*/!offline});
    if (!window_) {
        error = "no window or OpenGL context could be made";
        return Failed;
    }
    app_ = std::make_unique<AppDelegate>();
    if (!app_->applicationDidFinishLaunching(*window_, !options_.sized, error)) {
        return Failed;
    }
    viewer::registerViewerLoaders();
    stage::SimpleAudioEngine::getInstance().open();
    if (options_.fixedStep || offline) {
        clock_ = std::make_unique<stage::FixedStepClock>();
    } else {
        clock_ = std::make_unique<stage::SteadyClock>();
        stage::Director::getInstance().setAmbientInterval(AmbientSeconds);
    }
    RunSettings::getInstance().setAutoplayLevel(options_.autoplayLevel);
    RunSettings::getInstance().setDealsToPlay(options_.deals);
    if (!loadScript(error)) {
        return Failed;
    }
    if (!options_.frameTimes.empty() &&
        !(frameTimes_ = FrameTimes::open(options_.frameTimes, error))) {
        return Failed;
    }
    if (!options_.dealMemory.empty() &&
        !(dealMemory_ = DealMemory::open(options_.dealMemory, error))) {
        return Failed;
    }
    if (const int code = openFirstScreen(error); code != Done) {
        return code;
    }
    afterDraw_ = gx::make_unique_listener(
        stage::Director::getInstance().getEventDispatcher()->addCustomEventListener(
            stage::Director::EventAfterDraw, [this](stage::EventCustom*) { onFrameDrawn(); }));
    // The start-up's decoded sheets and file buffers would otherwise live until the
    // end of the first frame, on top of the driver's copies made while drawing it.
    stage::AutoreleasePool::getInstance().clear();
    return Done;
}

bool GameRunner::loadScript(std::string& error) {
    if (options_.script.empty()) {
        return true;
    }
    std::string text = stage::FileUtils::getInstance().getStringFromFile(options_.script);
    if (text.empty()) {
        text = stage::FileUtils::readFile(options_.script).value_or(std::string());
    }
    std::vector<ScriptStep> steps;
    if (text.empty() || !InputScript::parse(text, steps, error)) {
        error = options_.script + ": " + (error.empty() ? "cannot be read" : error);
        return false;
    }
    script_ = std::make_unique<ScriptPlayer>(
        std::move(steps), window_->getInput(),
        [this](const std::string& file) { requestScreenshot(file); });
    return true;
}

int GameRunner::openFirstScreen(std::string& error) {
    if (!options_.scene.empty()) {
        stage::Scene* scene = SceneUtils::getInstance().openScene(options_.scene);
        if (scene == nullptr) {
            error = "scene \"" + options_.scene + "\" cannot be opened";
            return Failed;
        }
        stage::Director::getInstance().runWithScene(scene);
    } else if (!options_.open.empty()) {
        if (!ScreenOpener::open(options_.open)) {
            error = "the screen \"" + options_.open + "\" is not part of this build";
            return Usage;
        }
    } else {
        LaunchScene::openScene();
    }
    return Done;
}

void GameRunner::requestScreenshot(const std::string& file) {
    shotPending_ = true;
    shotFile_ = file;
    stage::Director::getInstance().requestDraw();
}

void GameRunner::onFrameDrawn() {
    if (!shotPending_) {
        return;
    }
    shotPending_ = false;
    lastShot_ = window_->readFrame();
    if (!shotFile_.empty() && !lastShot_->saveToPNG(shotFile_)) {
        std::fprintf(stderr, "thirteen: cannot write %s\n", shotFile_.c_str());
        screenshotFailed_ = true;
    }
}

void GameRunner::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        window_->pollEvents();
        stage::Director::getInstance().stepFrame(clock_->nextFrameDelta());
    }
}

bool GameRunner::isLastFrame(int frame, bool scripted) const {
    if (RunSettings::getInstance().isDealLimitReached()) {
        return true;
    }
    if (script_) {
        return !scripted && options_.deals == 0;
    }
    return options_.frames && frame + 1 >= *options_.frames;
}

int GameRunner::finish(int code) {
    std::string error;
    if (frameTimes_ && !frameTimes_->close(error)) {
        std::fprintf(stderr, "thirteen: %s\n", error.c_str());
        return Failed;
    }
    if (!options_.dumpNodes.empty() &&
        !NodeDump::write(stage::Director::getInstance().getRunningScene(), options_.dumpNodes)) {
        return Failed;
    }
    return screenshotFailed_ ? Failed : code;
}

int GameRunner::run() {
    std::string error;
    if (const int code = setUp(error); code != Done) {
        if (stage::StopRequest::isRequested())
            return Done;
        std::fprintf(stderr, "thirteen: %s\n", error.c_str());
        return code;
    }
    auto& director = stage::Director::getInstance();
    const bool offline = options_.isOffline();
    for (int frame = 0;; ++frame) {
        if (frameTimes_) {
            frameTimes_->frameStarted();
        }
        if (!window_->pollEvents() || director.isEnded() || stage::StopRequest::isRequested()) {
            break;
        }
        if (!director.isAnimating()) {
            // Out of sight: nothing moves and nothing is drawn.
            SDL_Delay(BackgroundPollMilliseconds);
            continue;
        }
        const bool scripted = script_ && script_->beforeFrame();
        if (script_ && !script_->getError().empty()) {
            std::fprintf(stderr, "thirteen: %s: %s\n", options_.script.c_str(),
                         script_->getError().c_str());
            return finish(Failed);
        }
        const bool last = isLastFrame(frame, scripted);
        if (last && !options_.screenshot.empty()) {
            requestScreenshot(options_.screenshot);
        }
        const Uint64 started = SDL_GetTicks64();
        director.stepFrame(clock_->nextFrameDelta());
        if (frameTimes_) {
            frameTimes_->frameEnded(director.getTotalFrames());
        }
        saveTrouble_.check();
        if (dealMemory_) {
            dealMemory_->afterFrame(RunSettings::getInstance().getDealsFinished());
        }
        if (director.getRunningScene() == nullptr) {
            // The first screen's scene file was missing or named unknown classes.
            std::fprintf(stderr, "thirteen: the first screen could not be opened\n");
            return finish(Failed);
        }
        if (last) {
            break;
        }
        // Without vertical sync (the offscreen driver) keep to 60 frames a
        // second, waking at once for input.
        const auto budget = static_cast<Uint64>(director.getAnimationInterval() * 1000);
        const Uint64 spent = SDL_GetTicks64() - started;
        if (!offline && spent < budget) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(budget - spent));
        }
    }
    return finish(Done);
}

}  // namespace lanterra
