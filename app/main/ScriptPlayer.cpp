#include "app/main/ScriptPlayer.h"

#include "platform/input/InputRouter.h"

namespace lanterra::viewer {

using stage::EventTouch;

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, stage::InputRouter& input,
                           ScreenshotRequest screenshot)
    : steps_(std::move(steps)), input_(input), screenshot_(std::move(screenshot)) {}

bool ScriptPlayer::beforeFrame() {
    // Steps that take no frame of their own run together with the next one.
    while (step_ < steps_.size()) {
        const ScriptStep& s = steps_[step_];
        const int frame = frameInStep_++;
        bool finished = true;
        bool usesFrame = true;
        switch (s.kind) {
            case ScriptStep::Kind::Wait:
                finished = frame + 1 >= s.frames;
                usesFrame = s.frames > 0;
                break;
            case ScriptStep::Kind::Tap:
                input_.touch(frame == 0 ? EventTouch::Phase::Began : EventTouch::Phase::Ended,
                             stage::InputRouter::MouseTouchId, s.from);
                finished = frame == 1;
                break;
            case ScriptStep::Kind::Drag:
                if (frame == 0) {
                    input_.touch(EventTouch::Phase::Began, stage::InputRouter::MouseTouchId,
                                 s.from);
                } else if (frame <= s.frames) {
                    const float t = static_cast<float>(frame) / s.frames;
                    input_.touch(EventTouch::Phase::Moved, stage::InputRouter::MouseTouchId,
                                 s.from + (s.to - s.from) * t);
                } else {
                    input_.touch(EventTouch::Phase::Ended, stage::InputRouter::MouseTouchId, s.to);
                }
                finished = frame > s.frames;
                break;
            case ScriptStep::Kind::Key:
                input_.key(s.key, true);
                input_.key(s.key, false);
                usesFrame = false;
                break;
            case ScriptStep::Kind::Screenshot:
                screenshot_(s.file);
                usesFrame = false;
                break;
        }
        if (finished) {
            ++step_;
            frameInStep_ = 0;
        }
        if (usesFrame) {
            return true;
        }
    }
    return false;
}

}  // namespace lanterra::viewer
