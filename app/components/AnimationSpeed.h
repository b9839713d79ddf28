#pragma once
// How fast the table moves, as the player chose in the settings: normal,
// fast (every table animation and pacing wait takes half as long) or
// instant (they end in the frame they start: cards land at once). It works
// through the director's time scale while the table is up, so the screens
// away from the table keep their pace, and the computer seats' thinking,
// which keeps to the steady clock, is untouched.
#include <string>

namespace lanterra {

class AnimationSpeed {
public:
    enum class Speed : unsigned { Normal = 0, Fast = 1, Instant = 2 };

    // A stored value past the last counts as normal.
    static Speed stored();
    static Speed next(Speed speed);
    // Stores the choice; at the table it takes effect at once.
    static void store(Speed speed);
    static float timeScale(Speed speed);
    // "animation_speed_fast": the string-table key of its name.
    static std::string key(Speed speed);

    // The table screen calls these as it comes up and as it goes.
    static void enterTable();
    static void leaveTable();
    // The table's scaled seconds that last `seconds` of the player's own time:
    // a long press and a seat's impatience are the player's, not animations.
    static float playerSeconds(float seconds);
};

}  // namespace lanterra
