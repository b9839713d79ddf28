#pragma once
// Keeps the window as the player left it: whether it was full screen and
// the size it had outside full screen are stored as they change and given
// back at the next start. The stored full-screen value is the one switch:
// F11 changes the window and so the value, the settings change the value
// and so the window.
#include <memory>
#include <string>

#include "gx/data/DataHandler.h"
#include "gx/node/NodeFunctions.h"

namespace stage {
class Window;
}

namespace lanterra {

class WindowKeeper {
public:
    explicit WindowKeeper(stage::Window& window);
    ~WindowKeeper();

    // Gives the window the stored size (when there is a usable one) and full screen.
    void restore();

private:
    void rememberSize();
    void rememberFullScreen();
    void onWritten(unsigned id, const std::string& value);

    stage::Window& window_;
    gx::UniqueListener fullScreenChanged_;
    gx::UniqueListener resized_;
    std::unique_ptr<gx::DataHandler> observer_;
};

}  // namespace lanterra
