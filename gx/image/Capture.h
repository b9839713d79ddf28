#pragma once
// Screen captures: the next drawn frame as it is on screen, the running
// scene redrawn into an off-screen target at some scale, and a blurred copy
// of that as a sprite (the backdrop of dialogs that frost the table).
#include <functional>

namespace stage {
class Image;
class Sprite;
}  // namespace stage

namespace gx {

// After the next frame is drawn, calls back (on the main thread) with its
// pixels; does nothing while a capture is pending.
void captureScreenInPixels(std::function<void(stage::Image*)> callback);
bool isCapturePending();
// Null without a window.
stage::Image* captureScreenInPoints(float scale);
stage::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes);
stage::Sprite* createSpriteFromImage(stage::Image* image,
                                     const std::function<void(stage::Image*)>& callback);

}  // namespace gx
