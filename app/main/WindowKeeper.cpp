/*
 * Keeps the window and two stored values, size and full screen, in step in both directions. Window
 * events lead to the remember methods, which write the store; writes to the store come back
 * through onWritten(), which changes the window. Each side compares before it acts, and that is
 * what stops a change from going round in circles.
 */
#include "app/main/WindowKeeper.h"

#include "app/components/DataKey.h"
#include "app/main/GameOptions.h"
#include "gx/data/Data.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/window/Window.h"

namespace lanterra {

// The callbacks capture `this` and use window_, so the window must outlive this object.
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

void WindowKeeper::restore() {
    int width = 0, height = 0;
    // A stored text that does not parse leaves the window's size as it is.
    if (GameOptions::parseSize(gx::get<Data<DataKey::WindowSize>>(), width, height))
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
    // The size is stored as whole numbers, such as "960x640", and only when it differs.
    if (text != gx::get<Data<DataKey::WindowSize>>())
        gx::set<Data<DataKey::WindowSize>>(text);
}

void WindowKeeper::rememberFullScreen() {
    if (window_.isFullScreen() != gx::get<Data<DataKey::FullScreen>>())
        gx::set<Data<DataKey::FullScreen>>(window_.isFullScreen());
}

void WindowKeeper::onWritten(unsigned id, const std::string& value) {
    // The value arrives as text: "1" means on, whatever else means off.
    if (id == toId(DataKey::FullScreen) && (value == "1") != window_.isFullScreen())
        window_.setFullScreen(value == "1");
}

}  // namespace lanterra
