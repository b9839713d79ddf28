#pragma once
// Plays a parsed input script into the engine, one frame at a time.
#include <functional>
#include <string>
#include <vector>

#include "app/main/InputScript.h"

namespace stage {
class InputRouter;
}

namespace lanterra::viewer {

class ScriptPlayer {
public:
    using ScreenshotRequest = std::function<void(const std::string& file)>;

    ScriptPlayer(std::vector<ScriptStep> steps, stage::InputRouter& input,
                 ScreenshotRequest screenshot);

    // Feeds what belongs to the frame about to run; false once every step is done.
    bool beforeFrame();
    bool isDone() const { return step_ >= steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    stage::InputRouter& input_;
    ScreenshotRequest screenshot_;
    std::size_t step_ = 0;
    int frameInStep_ = 0;
};

}  // namespace lanterra::viewer
