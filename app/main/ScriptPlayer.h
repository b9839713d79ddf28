#pragma once
// Plays a parsed input script into the engine, one frame at a time. Steps
// that look for nodes (tap-node, wait-for, tap-card, drag-card) read the
// running scene the way the node dump shows it; a step that finds nothing
// stops the script with the line named.
#include <functional>
#include <string>
#include <vector>

#include "app/main/InputScript.h"

namespace stage {
class InputRouter;
}

namespace lanterra {

class ScriptPlayer {
public:
    using ScreenshotRequest = std::function<void(const std::string& file)>;

    ScriptPlayer(std::vector<ScriptStep> steps, stage::InputRouter& input,
                 ScreenshotRequest screenshot);

    // Feeds what belongs to the frame about to run; false once every step is
    // done or one has failed.
    bool beforeFrame();
    bool isDone() const { return step_ >= steps_.size(); }
    // Empty unless a step failed: "line N: reason".
    const std::string& getError() const { return error_; }

private:
    // Runs the current step's part of this frame; true when the step is over.
    bool play(const ScriptStep& s, int frame, bool& usesFrame);
    void press(int frame);
    void drag(int frame, int frames);
    stage::Vec2 alongPath(float t) const;
    bool fail(const ScriptStep& s, const std::string& why);

    std::vector<ScriptStep> steps_;
    stage::InputRouter& input_;
    ScreenshotRequest screenshot_;
    std::size_t step_ = 0;
    int frameInStep_ = 0;
    stage::Vec2 from_;               // where the tap in progress presses
    std::vector<stage::Vec2> path_;  // the corners of the drag in progress
    std::string error_;
};

}  // namespace lanterra
