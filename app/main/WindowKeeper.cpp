#include "app/main/WindowKeeper.h"

#include <charconv>

#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/window/Window.h"

namespace lanterra {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

bool side(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= SmallestSide && out <= LargestSide;
}

}  // namespace

WindowKeeper::WindowKeeper(stage::Window& window) : window_(window) {
    auto* events = stage::Director::getInstance().getEventDispatcher();
    fullScreenChanged_ = gx::make_unique_listener(
        events->addCustomEventListener(stage::Window::EventFullScreenChanged,
                                       [this](stage::EventCustom*) { rememberFullScreen(); }));
    resized_ = gx::make_unique_listener(events->addCustomEventListener(
        stage::Window::EventResized, [this](stage::EventCustom*) { rememberSize(); }));
    observer_ = std::make_unique<gx::DataHandler>(gx::DataHandler::LowestPriority);
    observer_->setCallback(
        gx::DataHandler::Setter([this](unsigned id, const std::string&, const std::string& value) {
            onWritten(id, value);
        }));
}

WindowKeeper::~WindowKeeper() = default;

bool WindowKeeper::parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const std::string_view all(text);
    return side(all.substr(0, x), width) && side(all.substr(x + 1), height);
}

void WindowKeeper::restore() {
    int width = 0, height = 0;
    if (parseSize(gx::get<Data<DataKey::WindowSize>>(), width, height))
        window_.setSize(width, height);
    window_.setFullScreen(gx::get<Data<DataKey::FullScreen>>());
}

// Full screen has the desktop's size; the size to come back to is the window's own.
void WindowKeeper::rememberSize() {
    if (window_.isFullScreen())
        return;
    const stage::Size size = window_.getSize();
    const std::string text = std::to_string(static_cast<int>(size.width)) + "x" +
                             std::to_string(static_cast<int>(size.height));
    if (text != gx::get<Data<DataKey::WindowSize>>())
        gx::set<Data<DataKey::WindowSize>>(text);
}

void WindowKeeper::rememberFullScreen() {
    if (window_.isFullScreen() != gx::get<Data<DataKey::FullScreen>>())
        gx::set<Data<DataKey::FullScreen>>(window_.isFullScreen());
}

void WindowKeeper::onWritten(unsigned id, const std::string& value) {
    if (id == toId(DataKey::FullScreen) && (value == "1") != window_.isFullScreen())
        window_.setFullScreen(value == "1");
}

}  // namespace lanterra
