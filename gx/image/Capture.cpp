/*
 * Takes screenshots in two ways. The asynchronous way waits in a one-shot listener for the end of
 * a draw, reads the window's frame and hands it to the callback through the scheduler; a single
 * static handle marks it as pending. The synchronous way renders the running scene into a texture
 * at a chosen scale and returns the image, which the blurred variant filters in place before a
 * sprite is made from it.
 */
#include "gx/image/Capture.h"

#include <cmath>

#include "gx/image/ImageFunctions.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/window/Window.h"

namespace gx {
namespace {

UniqueListener& pending() {
    static UniqueListener listener;
    return listener;
}

}  // namespace

bool isCapturePending() {
    return pending() != nullptr;
}

void captureScreenInPixels(std::function<void(stage::Image*)> callback) {
    if (isCapturePending()) {
        return;
    }
    auto* dispatcher = stage::Director::getInstance().getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(
        stage::Director::EventAfterDraw, [callback = std::move(callback)](stage::EventCustom*) {
            // Dropping the handle unregisters this listener; keep the callback first.
            auto done = callback;
            pending().reset();
            stage::Window* window = stage::Window::getCurrent();
            // With no window left the callback is not called, yet the pending mark is already
            // gone, so a later capture can start.
            if (window == nullptr) {
                return;
            }
            stage::RefPtr<stage::Image> image = window->readFrame();
            // The lambda's RefPtr holds the image until the callback returns; a receiver that
            // wants it longer must retain it.
            stage::Director::getInstance().getScheduler()->performFunctionInMainThread(
                [done, image] { done(image.get()); });
        });
    pending() = make_unique_listener(listener);
}

stage::Image* captureScreenInPoints(float scale) {
    stage::Window* window = stage::Window::getCurrent();
    stage::Scene* scene = stage::Director::getInstance().getRunningScene();
    if (window == nullptr || scene == nullptr || scale <= 0) {
        return nullptr;
    }
    const stage::Size win = stage::Director::getInstance().getWinSize();
    const float csf = stage::Director::getInstance().getContentScaleFactor();
    // The target's points are the window's; its pixels follow scale.
    const float oldScale = csf;
    // The scale factor is global, so it is changed only around the creation of the target and put
    // back before the null check; the early return cannot leave it altered.
    stage::Director::getInstance().setContentScaleFactor(scale);
    stage::RefPtr<stage::RenderTexture> target = stage::RenderTexture::create(
        static_cast<int>(std::lround(win.width)), static_cast<int>(std::lround(win.height)));
    stage::Director::getInstance().setContentScaleFactor(oldScale);
    if (!target) {
        return nullptr;
    }
    target->renderNode(scene, window->getRenderer(), stage::AffineTransform::identity(),
                       {0, 0, 0, 1});
    stage::Image* image = target->newImage();
    return image;
}

stage::Sprite* createSpriteFromImage(stage::Image* image,
                                     const std::function<void(stage::Image*)>& callback) {
    if (image == nullptr) {
        return nullptr;
    }
    // The callback edits the pixels before they go into the texture, so the sprite shows the
    // edited image.
    if (callback) {
        callback(image);
    }
    return stage::Sprite::createWithTexture(stage::Texture2D::createWithImage(image));
}

stage::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes) {
    stage::Image* image = captureScreenInPoints(scale);
    const float csf = stage::Director::getInstance().getContentScaleFactor();
    // A null image passes straight through: the blur is skipped and the result is null.
    return createSpriteFromImage(image, [radius, passes, csf](stage::Image* captured) {
        image::tentBlur1D(captured, static_cast<int>(std::lround(radius * csf)), passes);
    });
}

}  // namespace gx
