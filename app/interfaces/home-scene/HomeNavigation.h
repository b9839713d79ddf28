#pragma once
// Where the home screen leads: the dialogs and screens of the other parts
// of the game, opened the way the home screen opens them (at the top of
// the dialog stack; the banner put away while a stake or settings dialog is
// up, and brought back when it closes).
#include <functional>
#include <string>
#include <vector>

#include "engine/tarn/Types.h"
#include "platform/core/base/RefPtr.h"

namespace gx::dialog {
class Dialog;
}

namespace lanterra {

class HomeNavigation {
public:
    static void openSettings(bool showBannerWhenClosed);
    static void openStatistics();
    static void openHowToPlay(bool showBannerWhenClosed);
    static void openExitQuestion();
    static void openChooseScore();
    // The stakes, or the money dialog when even the smallest is out of reach.
    static void openStakes();
    static void openTable(engine::tarn::PointMode mode, bool resume);
    // An information dialog with a text and up to two buttons, each given
    // as (text key, action); an empty action just closes the dialog.
    static void inform(const std::string& key, const std::vector<std::string>& arguments,
                       const std::vector<std::pair<std::string, std::function<void()>>>& buttons);
    // The indicator shown while an advertisement loads; kept by its owner.
    static stage::RefPtr<gx::dialog::Dialog> createWaitingDialog();
    static void tryShowRatingPrompt();
    static int vipRank(int stars);
};

}  // namespace lanterra
