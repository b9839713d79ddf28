#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context (or
// OpenGL ES 3 where that is all there is), the sprite batch, and the
// translation of SDL input into engine events. Without a display it runs on
// SDL's offscreen driver; Xvfb works as well.
#include <memory>
#include <string>

#include "platform/core/scene/Director.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Renderer.h"

struct SDL_Window;
typedef void* SDL_GLContext;

namespace stage {

class Image;

class Window : public FrameDrawer {
public:
    // Typed text, as UTF-8 (const char*) in the event's user data.
    static constexpr const char* EventTextInput = "stage_text_input";
    static constexpr const char* EventDidEnterBackground = "application_did_enter_background";
    static constexpr const char* EventWillEnterForeground = "application_will_enter_foreground";
    // The window went to or left full screen (F11 or setFullScreen).
    static constexpr const char* EventFullScreenChanged = "window_full_screen_changed";
    // The user (or the desktop) gave the window another size, full screen or not.
    static constexpr const char* EventResized = "window_resized";

    struct Options {
        int width = 960;
        int height = 640;
        std::string title = "Thirteen";
        bool hidden = false;
        bool vsync = true;
    };

    // Null, with a log line, when no window or context can be made.
    static std::unique_ptr<Window> create(const Options& options);
    // The window that is drawing, if any.
    static Window* getCurrent();
    ~Window() override;

    void drawFrame(Scene* scene) override;
    void presentFrame() override;
    // Handles pending SDL events; false once the user asked to quit.
    bool pollEvents();
    // The frame just drawn (call between draw and present, e.g. after the
    // director's after-draw event), rows from the top; autoreleased.
    Image* readFrame() const;

    Renderer& getRenderer() { return *renderer_; }
    // False when the last frame was left out because nothing had changed.
    bool wasFrameDrawn() const { return drawn_; }
    InputRouter& getInput() { return input_; }
    Size getPixelSize() const;
    // In window units, which differ from pixels on high-density screens.
    Size getSize() const;
    void setSize(int width, int height);
    // Full screen at the desktop's own resolution, so no mode switch flickers.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;
    // Drops and rebuilds every GL object, as after a lost context.
    void recreateContext();

private:
    Window() = default;
    void resized();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    InputRouter input_;
    bool drawn_ = true;  // the last frame was drawn, not left out unchanged
};

}  // namespace stage
