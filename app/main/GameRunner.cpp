#include "app/main/Viewer.h"

#include <SDL.h>

#include <cstdio>

#include "app/main/InputScript.h"
#include "app/main/ResourceSetup.h"
#include "app/main/ScriptPlayer.h"
#include "app/main/ViewerLoaders.h"
#include "app/widgets/SceneUtils.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/FixedStepClock.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/SteadyClock.h"
#include "platform/files/FileUtils.h"

namespace lanterra::viewer {

Viewer::Viewer(ViewerOptions options) : options_(std::move(options)) {}

Viewer::~Viewer() {
    afterDraw_.reset();
    stage::Director::getInstance().reset();
    scene_.reset();
    window_.reset();
}

bool Viewer::setUp(std::string& error) {
    const bool offline =
        !options_.screenshot.empty() || !options_.script.empty() || options_.frames.has_value();
    window_ = stage::Window::create({options_.width, options_.height, "Thirteen", false, !offline});
    if (!window_) {
        error = "no window or OpenGL context could be made";
        return false;
    }
    ResourceSetup::configure(window_->getPixelSize().height);
    registerViewerLoaders();
    stage::SimpleAudioEngine::getInstance().open();
    if (options_.fixedStep || offline) {
        clock_ = std::make_unique<stage::FixedStepClock>();
    } else {
        clock_ = std::make_unique<stage::SteadyClock>();
    }
    if (!options_.script.empty()) {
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
    }
    scene_ = SceneUtils::getInstance().openScene(options_.scene);
    if (!scene_) {
        error = "scene \"" + options_.scene + "\" cannot be opened";
        return false;
    }
    auto& director = stage::Director::getInstance();
    director.runWithScene(scene_.get());
    afterDraw_ = gx::make_unique_listener(director.getEventDispatcher()->addCustomEventListener(
        stage::Director::EventAfterDraw, [this](stage::EventCustom*) { onFrameDrawn(); }));
    return true;
}

void Viewer::requestScreenshot(const std::string& file) {
    shotPending_ = true;
    shotFile_ = file;
}

void Viewer::onFrameDrawn() {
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

void Viewer::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        window_->pollEvents();
        stage::Director::getInstance().stepFrame(clock_->nextFrameDelta());
    }
}

int Viewer::run() {
    std::string error;
    if (!setUp(error)) {
        std::fprintf(stderr, "thirteen: %s\n", error.c_str());
        return 1;
    }
    auto& director = stage::Director::getInstance();
    for (int frame = 0;; ++frame) {
        if (!window_->pollEvents() || director.isEnded()) {
            break;
        }
        const bool scripted = script_ && script_->beforeFrame();
        const bool lastByCount = options_.frames && frame + 1 >= *options_.frames && !script_;
        const bool lastByScript = script_ && !scripted;
        if ((lastByCount || lastByScript) && !options_.screenshot.empty()) {
            requestScreenshot(options_.screenshot);
        }
        const Uint64 started = SDL_GetTicks64();
        director.stepFrame(clock_->nextFrameDelta());
        if (lastByCount || lastByScript) {
            break;
        }
        // Without vertical sync (the offscreen driver) keep to 60 frames a second.
        const auto budget = static_cast<Uint64>(director.getAnimationInterval() * 1000);
        const Uint64 spent = SDL_GetTicks64() - started;
        if (!offline_ && spent < budget) {
            SDL_Delay(static_cast<Uint32>(budget - spent));
        }
    }
    return screenshotFailed_ ? 1 : 0;
}

}  // namespace lanterra::viewer
