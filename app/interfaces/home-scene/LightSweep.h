#pragma once
// The gleam that runs across a big button now and then: an additive streak
// of light, tilted and stretched, that crosses the button inside its frame
// and fades, then waits and comes round again.
namespace stage {
class Node;
}

namespace lanterra {

struct LightSweep {
    static constexpr float TiltDegrees = 25;
    static constexpr float Stretch = 3;
    static constexpr float CrossSeconds = 1.5f;
    static constexpr float VisibleSeconds = 1.3f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float PauseSeconds = 2.0f;
    // The streak stays off the button's drop shadow, and off its rounded
    // ends: a pill's end is a half circle as wide as half the face is high.
    static constexpr float InsetHeight = 8;

    static void attach(stage::Node* button);
};

}  // namespace lanterra
