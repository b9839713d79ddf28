#pragma once
// Scripted input for the viewer, one step a line, positions in design
// points (480 × 320, origin bottom left), times in frames:
//   wait N                      let N frames pass
//   tap X Y                     press and release at a point (over two frames)
//   drag X1 Y1 X2 Y2 [N]        press, move over N frames (default 10), release
//   key back|enter|space        press and release a key
//   screenshot FILE             write the next drawn frame as PNG
// '#' starts a comment; blank lines are skipped.
#include <string>
#include <vector>

#include "platform/core/base/Vec2.h"
#include "platform/core/events/EventCustom.h"
#include "platform/core/events/EventKeyboard.h"
#include "platform/core/events/EventTouch.h"

namespace lanterra::viewer {

struct ScriptStep {
    enum class Kind { Wait, Tap, Drag, Key, Screenshot };
    Kind kind = Kind::Wait;
    int frames = 0;
    stage::Vec2 from, to;
    stage::KeyCode key = stage::KeyCode::None;
    std::string file;
};

class InputScript {
public:
    // False with "line N: reason" in `error` at the first bad line.
    static bool parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);
};

}  // namespace lanterra::viewer
