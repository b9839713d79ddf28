#pragma once
// The application object: the start-up that prepares persistence, services,
// resources, languages and sprite sheets once the window exists, and the
// steps that follow the window out of sight and back.
#include <string>

#include "gx/node/NodeFunctions.h"
#include "platform/core/base/Size.h"

namespace lanterra {

class AppDelegate {
public:
    AppDelegate();
    ~AppDelegate();

    // Start-up for a frame of `framePixels`; false with one line naming the
    // resource at fault in `error`. The first screen is the caller's choice.
    bool applicationDidFinishLaunching(stage::Size framePixels, std::string& error);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    bool isInBackground() const { return inBackground_; }

private:
    bool loadStringTables(std::string& error) const;
    bool checkSceneFiles(std::string& error) const;

    gx::UniqueListener background_;
    gx::UniqueListener foreground_;
    bool inBackground_ = false;
};

}  // namespace lanterra
