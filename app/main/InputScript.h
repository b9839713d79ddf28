#pragma once
// Scripted input for the game, one step a line, positions in design points
// (480 × 320, origin bottom left), times in frames:
//   wait N                      let N frames pass
//   tap X Y                     press and release at a point (over two frames)
//   drag X1 Y1 X2 Y2 [N]        press, move over N frames (default 10), release
//   key NAME                    press and release a key: back (or escape),
//                               enter, space, tab, left, right, up, down,
//                               backspace, f11, or one letter or digit
//   screenshot FILE             write the next drawn frame as PNG
//   tap-node NAME               tap the first visible node with that name,
//                               member name or path
//   wait-for NAME [MAX_FRAMES]  wait until such a node is visible (default 600)
//   dump FILE                   write the node dump of this moment
//   tap-card CARD               tap the user's card ("3s", "10♥")
//   drag-card CARD ONTO_CARD    pull one of the user's cards up out of the row
//                               and put it down in another's place
// '#' starts a comment; blank lines are skipped.
#include <string>
#include <vector>

#include "platform/core/base/Vec2.h"
#include "platform/core/events/EventKeyboard.h"

namespace lanterra {

struct ScriptStep {
    enum class Kind { Wait, Tap, Drag, Key, Screenshot, TapNode, WaitFor, Dump, TapCard, DragCard };
    static constexpr int DefaultDragFrames = 10;
    static constexpr int DefaultWaitForFrames = 600;
    // How far above the row drag-card carries the card across.
    static constexpr float DragCardLift = 80.0f;

    Kind kind = Kind::Wait;
    int line = 0;
    int frames = 0;
    stage::Vec2 from, to;
    stage::KeyCode key = stage::KeyCode::None;
    std::string file;            // screenshot and dump files, node names
    std::string card, ontoCard;  // in the game's text: "3♠"
};

class InputScript {
public:
    // False with "line N: reason" in `error` at the first bad line.
    static bool parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);
};

}  // namespace lanterra
