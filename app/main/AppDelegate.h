#pragma once
// The application object: the start-up that prepares persistence, services,
// resources, languages and sprite sheets once the window exists, and the
// steps that follow the window out of sight and back.
#include <memory>
#include <string>

#include "gx/node/NodeFunctions.h"

namespace stage {
class Window;
}

namespace lanterra {

class WindowKeeper;

class AppDelegate {
public:
    AppDelegate();
    ~AppDelegate();

    // Start-up in `window`, given back its stored size and full screen when
    // `restoreWindow`; the resource package follows the pixels it then has.
    // False with one line naming the resource at fault in `error`. The first
    // screen is the caller's choice.
    bool applicationDidFinishLaunching(stage::Window& window, bool restoreWindow,
                                       std::string& error);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    bool isInBackground() const { return inBackground_; }

private:
    bool loadStringTables(std::string& error) const;
    bool checkSceneFiles(std::string& error) const;

    gx::UniqueListener background_;
    gx::UniqueListener foreground_;
    std::unique_ptr<WindowKeeper> windowKeeper_;
    bool inBackground_ = false;
};

}  // namespace lanterra
