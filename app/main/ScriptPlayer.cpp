/*
 * Turns script steps into touches, keys, screenshots and dumps, timed by frames. beforeFrame() is
 * to be called once ahead of each frame; it hands play() the current step and how many times that
 * step has already been played. Taps and drags spread over several calls, so their points are kept
 * in from_ and path_ between frames. The first failure fills error_, and from then on nothing more
 * is played.
 */
#include "app/main/ScriptPlayer.h"

#include <algorithm>

#include "app/main/NodeDump.h"
#include "app/main/SceneQuery.h"
#include "platform/core/scene/Director.h"
#include "platform/input/InputRouter.h"

namespace lanterra {

using stage::EventTouch;
using Kind = ScriptStep::Kind;

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, stage::InputRouter& input,
                           ScreenshotRequest screenshot)
    : steps_(std::move(steps)), input_(input), screenshot_(std::move(screenshot)) {}

bool ScriptPlayer::beforeFrame() {
    // Steps that take no frame of their own run together with the next one.
    while (step_ < steps_.size() && error_.empty()) {
        const ScriptStep& s = steps_[step_];
        // Counts from 0 within the step, so frame 0 marks the start of a tap or drag.
        const int frame = frameInStep_++;
        bool usesFrame = true;
        const bool finished = play(s, frame, usesFrame);
        // Tested before step_ moves on, so a failed script stays at its failing step and isDone()
        // remains false.
        if (!error_.empty()) {
            return false;
        }
        if (finished) {
            ++step_;
            frameInStep_ = 0;
        }
        // A step that needs the frame ends this call even when it has just finished; the next one
        // starts a frame later.
        if (usesFrame) {
            return true;
        }
    }
    // Also reached when the last steps used no frame: a script ending in a key press plays it and
    // returns false in the same call.
    return false;
}

bool ScriptPlayer::fail(const ScriptStep& s, const std::string& why) {
    error_ = "line " + std::to_string(s.line) + ": " + why;
    // Returns true only so that play() can return it directly; beforeFrame() looks at error_
    // before that result.
    return true;
}

bool ScriptPlayer::play(const ScriptStep& s, int frame, bool& usesFrame) {
    switch (s.kind) {
        case Kind::Wait:
            // A wait of 3 covers frames 0, 1 and 2; a wait of 0 ends at once and uses none.
            usesFrame = s.frames > 0;
            return frame + 1 >= s.frames;
        case Kind::Tap:
            from_ = s.from;
            press(frame);
            return frame == 1;
        case Kind::Drag:
            path_ = {s.from, s.to};
            drag(frame, s.frames);
            // With s.frames = 10 the touch begins at frame 0, moves in frames 1 to 10 and ends at
            // frame 11, twelve frames in all.
            return frame > s.frames;
        case Kind::Key:
            input_.key(s.key, true);
            input_.key(s.key, false);
            usesFrame = false;
            return true;
        case Kind::Screenshot:
            screenshot_(s.file);
            usesFrame = false;
            return true;
        case Kind::Dump:
            if (!NodeDump::write(stage::Director::getInstance().getRunningScene(), s.file)) {
                return fail(s, "cannot write " + s.file);
            }
            usesFrame = false;
            return true;
        case Kind::TapNode:
            // Looked up once, so press and release share a point even if the node moves in
            // between.
            if (frame == 0) {
                const auto at = SceneQuery::findNode(s.file);
                if (!at) {
                    return fail(s, "no visible node \"" + s.file + "\"");
                }
                from_ = *at;
            }
            press(frame);
            return frame == 1;
        case Kind::WaitFor:
            if (SceneQuery::findNode(s.file)) {
                usesFrame = false;
                return true;
            }
            // The node is looked for once a frame, s.frames times at most. When found, the step
            // uses no frame and the next step runs at once.
            if (frame + 1 >= s.frames) {
                return fail(s, "node \"" + s.file + "\" never became visible in " +
                                   std::to_string(s.frames) + " frames");
            }
            return false;
        case Kind::TapCard:
            if (frame == 0) {
                const auto at = SceneQuery::findUserCard(s.card);
                if (!at) {
                    return fail(s, "the user holds no " + s.card);
                }
                from_ = *at;
            }
            press(frame);
            return frame == 1;
        case Kind::DragCard:
            if (frame == 0) {
                const auto at = SceneQuery::findUserCard(s.card);
                const auto onto = SceneQuery::findUserCard(s.ontoCard);
                if (!at || !onto) {
                    // When both cards are missing, the message names the one to be dragged.
                    return fail(s, "the user holds no " + (at ? s.ontoCard : s.card));
                }
                // Up out of the row, across and down onto the other card's
                // place: a slide along the row would select instead.
                const stage::Vec2 lift{0, ScriptStep::DragCardLift};
                path_ = {*at, *at + lift, *onto + lift, *onto};
            }
            drag(frame, s.frames);
            return frame > s.frames;
    }
    return true;
}

void ScriptPlayer::press(int frame) {
    input_.touch(frame == 0 ? EventTouch::Phase::Began : EventTouch::Phase::Ended,
                 stage::InputRouter::MouseTouchId, from_);
}

// The point a share t (0..1) along the path, each leg taking an equal share.
stage::Vec2 ScriptPlayer::alongPath(float t) const {
    // path_ needs at least two points. With four corners there are 3 legs: t = 0.5 scales to 1.5,
    // which is halfway along the middle leg.
    const std::size_t legs = path_.size() - 1;
    const float scaled = t * static_cast<float>(legs);
    // At t = 1 the scaled value equals the number of legs; the limit keeps it on the last leg,
    // with `within` at 1, instead of reading past the final corner.
    const std::size_t leg = std::min(static_cast<std::size_t>(scaled), legs - 1);
    const float within = scaled - static_cast<float>(leg);
    return path_[leg] + (path_[leg + 1] - path_[leg]) * within;
}

void ScriptPlayer::drag(int frame, int frames) {
    const int id = stage::InputRouter::MouseTouchId;
    if (frame == 0) {
        input_.touch(EventTouch::Phase::Began, id, path_.front());
    } else if (frame <= frames) {
        // Reached only with frames of 1 or more, so the division is never by zero. The last move
        // already lands on the final corner, where the release follows.
        input_.touch(EventTouch::Phase::Moved, id,
                     alongPath(static_cast<float>(frame) / static_cast<float>(frames)));
    } else {
        input_.touch(EventTouch::Phase::Ended, id, path_.back());
    }
}

}  // namespace lanterra
