/*
 * Owns the SDL window, its OpenGL context and the renderer, and stands between the Director and
 * SDL. create() builds them in dependency order and registers the window as the Director's frame
 * drawer; the destructor undoes this in reverse. For a frame, drawFrame() walks the scene into the
 * renderer and records in drawn_ whether anything was drawn, which presentFrame() and readFrame()
 * then consult. pollEvents() turns SDL's queue into touches and keys for the input router and
 * custom events for the dispatcher. Sizes reach the Director's view through resized(), in pixels
 * rather than window units.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/GL.h"
#include "platform/render/Image.h"

namespace stage {
namespace {

// Returns a reference to the static pointer, so create() and the destructor can assign through it
// as well as read it.
Window*& current() {
    static Window* window = nullptr;
    return window;
}

// Asks for a 3.3 core context first and falls back to ES 3.0 if that fails. The attributes
// describe the context about to be created, so they are set before each attempt. GLProgram is told
// which kind was chosen. Null comes back when the second attempt fails too, and SDL_GetError()
// then describes that one.
SDL_GLContext makeContext(SDL_Window* window) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        GLProgram::setGLES(false);
        return context;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    GLProgram::setGLES(true);
    return SDL_GL_CreateContext(window);
}

// Escape and the Android back button both become Back, and both Enter keys become Enter. The
// default range runs from 48 ('0') to 122 ('z'), so SDLK_a (97) reaches keyForCharacter as 'a',
// and so does punctuation in between such as ';' (59). Keys without a character, such as F1, have
// codes far above 122 and become Other.
KeyCode keyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        default:
            // SDL's key codes of letters and digits are their ASCII characters.
            return key >= SDLK_0 && key <= SDLK_z ? keyForCharacter(static_cast<char>(key))
                                                  : KeyCode::Other;
    }
}

}  // namespace

Window* Window::getCurrent() {
    return current();
}

// Each early return destroys the half-built window through its unique_ptr. That works because the
// members start out null and the destructor tests the handles before releasing them.
std::unique_ptr<Window> Window::create(const Options& options) {
    // With no display server and no driver named in the environment, SDL is pointed at its
    // offscreen driver. This has to precede SDL_InitSubSystem, which reads the variable when it
    // picks a driver.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::printf(LogLevel::Error, "stage", "no video: %s", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (window->window_ == nullptr) {
        Log::printf(LogLevel::Error, "stage", "no window: %s", SDL_GetError());
        return nullptr;
    }
    window->context_ = makeContext(window->window_);
    if (window->context_ == nullptr) {
        Log::printf(LogLevel::Error, "stage", "no OpenGL context: %s", SDL_GetError());
        return nullptr;
    }
    // The swap interval applies to the current context, and SDL_GL_CreateContext has just made the
    // new one current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    window->renderer_ = std::make_unique<Renderer>(true);
    // Programs and cached textures may still name objects of an earlier context.
    window->renderer_->contextRecreated();
    current() = window.get();
    // The callback captures the plain pointer because the unique_ptr is moved out to the caller,
    // while the Window itself stays at the same heap address.
    Window* raw = window.get();
    window->input_.onFullScreenKey = [raw] { raw->setFullScreen(!raw->isFullScreen()); };
    // Gives the view its frame size before the Director can ask this window for a frame, since
    // drawFrame() takes the viewport from that view.
    window->resized();
    Director::getInstance().setFrameDrawer(window.get());
    return window;
}

// The two identity checks matter when a second window was created later: it has replaced this one
// as drawer and as current window, and must stay registered.
Window::~Window() {
    if (Director::getInstance().getFrameDrawer() == this) {
        Director::getInstance().setFrameDrawer(nullptr);
    }
    if (current() == this) {
        current() = nullptr;
    }
    // Released by hand while the context still exists. Left to the member's own destructor, it
    // would go after SDL_GL_DeleteContext, too late to free GL objects.
    renderer_.reset();
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

// On a high-density screen this exceeds getSize(): a 960x640 window at scale 2 has 1920x1280
// pixels.
Size Window::getPixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Size Window::getSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Updates the view at once, so callers need not wait for pollEvents() to see the size event.
void Window::setSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    resized();
}

void Window::setFullScreen(bool fullScreen) {
    if (fullScreen == isFullScreen()) {
        return;
    }
    // A window out of sight (a run that only takes screenshots) has no
    // full-screen mode until it is shown: it takes the desktop's size, which
    // is what full screen draws, while it still may change size.
    SDL_DisplayMode desktop;
    // The tests run left to right, so desktop is read only after SDL has filled it in. Leaving
    // full screen skips this branch.
    if (fullScreen && (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0 &&
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0) {
        SDL_SetWindowSize(window_, desktop.w, desktop.h);
    }
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::printf(LogLevel::Warning, "stage", "no full screen: %s", SDL_GetError());
        return;
    }
    // The view takes the new size first, so listeners of the event already find it there. The
    // forced frame is needed because an unchanged scene could otherwise be left out.
    resized();
    renderer_->forceNextFrame();
    Director::getInstance().getEventDispatcher()->dispatchCustomEvent(EventFullScreenChanged);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP is made of two bits, one of them shared with
// SDL_WINDOW_FULLSCREEN. Comparing the whole mask keeps a window with just the shared bit from
// counting.
bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::resized() {
    Director::getInstance().getView().setFrameSize(getPixelSize());
}

// The scene is visited between beginFrame() and endFrame(), starting from the identity transform.
// endFrame() reports whether the frame was really drawn; a false result makes presentFrame() skip
// the swap. The scene must not be null.
void Window::drawFrame(Scene* scene) {
    renderer_->resetStats();
    const View& view = Director::getInstance().getView();
    renderer_->beginFrame(getPixelSize(), view.getViewport(), view.getVisibleSize());
    scene->visit(*renderer_, AffineTransform::identity(), false);
    drawn_ = renderer_->endFrame();
}

void Window::presentFrame() {
    // An unchanged frame is already on screen.
    if (!drawn_) {
        return;
    }
    // The offscreen driver's swap does nothing at all: without a flush the
    // software rasteriser keeps every frame's commands and buffers queued until
    // its scene memory fills, then draws them all in one long frame.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

// Reads the back buffer of the window and returns it with the top row first. A frame that was left
// out is drawn again beforehand, so there is something to read.
Image* Window::readFrame() const {
    if (!drawn_) {
        renderer_->redrawLastFrame();
    }
    const Size size = getPixelSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    // Casting w first makes the whole product a std::size_t, not an int. Four bytes per pixel
    // match GL_RGBA with GL_UNSIGNED_BYTE.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, which the buffer's size and the row arithmetic below rely
    // on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // OpenGL delivers the bottom row first. With h = 3, output row 0 is copied from row 2, row 1
    // from row 1 and row 2 from row 0.
    for (int y = 0; y < h; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    Image* image = Image::create();
    image->initWithRawData(flipped.data(), w, h, false);
    return image;
}

// The SDL context itself is kept; the renderer is told to act as if it had been replaced.
void Window::recreateContext() {
    renderer_->contextRecreated();
}

// Drains the whole queue even after a quit request, so events behind it are still delivered. The
// window and pixel sizes are read once, before the loop.
bool Window::pollEvents() {
    const View& view = Director::getInstance().getView();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const Size pixels = getPixelSize();
    // Mouse positions come in window units, which differ from pixels on high-density screens.
    auto toDesign = [&](float x, float y) {
        // With a window 960 units and 1920 pixels wide, kx is 2 and a click at x = 100 lands on
        // pixel 200. A zero window size falls back to factor 1 instead of dividing by zero.
        const float kx = windowW > 0 ? pixels.width / windowW : 1.0f;
        const float ky = windowH > 0 ? pixels.height / windowH : 1.0f;
        return view.frameToDesign({x * kx, y * ky});
    };
    SDL_Event event;
    bool keepGoing = true;
    while (SDL_PollEvent(&event)) {
        // Whatever the user did is answered in the very next frame.
        Director::getInstance().requestDraw();
        switch (event.type) {
            case SDL_QUIT:
                keepGoing = false;
                break;
            case SDL_WINDOWEVENT:
                // SDL sends SIZE_CHANGED for any change of size, including one made by the
                // program, and sends it ahead of RESIZED. The view is therefore up to date when
                // EventResized goes out.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    resized();
                    renderer_->forceNextFrame();
                } else if (event.window.event == SDL_WINDOWEVENT_RESIZED) {
                    Director::getInstance().getEventDispatcher()->dispatchCustomEvent(EventResized);
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The window system may have lost the contents, so the frame is drawn even if
                    // the scene is unchanged.
                    renderer_->forceNextFrame();
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Releases made while another window has the focus may never arrive here.
                    input_.cancelAll();
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    // On the desktop a window out of sight is an application in the background.
                    Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
                        EventDidEnterBackground);
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
                        EventWillEnterForeground);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
                    EventDidEnterBackground);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
                    EventWillEnterForeground);
                break;
            case SDL_TEXTINPUT:
                // The text sits inside the local event, which the next poll overwrites, so a
                // listener that keeps it must copy it.
                Director::getInstance().getEventDispatcher()->dispatchCustomEvent(EventTextInput,
                                                                                  event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. Dropping those
                // keeps one finger from counting twice.
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    input_.touch(event.type == SDL_MOUSEBUTTONDOWN ? EventTouch::Phase::Began
                                                                   : EventTouch::Phase::Ended,
                                 InputRouter::MouseTouchId,
                                 toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion is passed on whether or not a button is held.
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    input_.touch(EventTouch::Phase::Moved, InputRouter::MouseTouchId,
                                 toDesign(event.motion.x, event.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const auto phase = event.type == SDL_FINGERDOWN ? EventTouch::Phase::Began
                                   : event.type == SDL_FINGERUP ? EventTouch::Phase::Ended
                                                                : EventTouch::Phase::Moved;
                // Ids are folded into a small int: finger 1003 becomes 3 + 1 = 4. Finger positions
                // are fractions of the window, so they scale straight to pixels without
                // toDesign(): 0.5 of 1920 is 960.
                input_.touch(phase, static_cast<int>(event.tfinger.fingerId % 1000) + 1,
                             view.frameToDesign({event.tfinger.x * pixels.width,
                                                 event.tfinger.y * pixels.height}));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system's auto-repeat is dropped, so a held key gives one press and one
                // release.
                if (!event.key.repeat) {
                    input_.key(keyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
    }
    return keepGoing;
}

}  // namespace stage
