#pragma once
// Opens the screens the command line names (--open), as the home screen and
// the stake dialogs would.
#include <string>

namespace lanterra {

class ScreenOpener {
public:
    // False when this build has no such screen.
    static bool open(const std::string& screen);
};

}  // namespace lanterra
