#pragma once
// VIP ranks earned with the stars of score matches: ten ranks, the first
// three of sizes 3 and 4 and 5 stars, then five stars each, and the last
// one open-ended. A rank has a name in each language, a colour for that
// name and an emblem "vip<rank>.png".
#include <string>
#include <utility>

#include "app/common/Language.h"
#include "platform/core/base/Color.h"

namespace stage {
class Text;
}

namespace lanterra {

class GameUtils {
public:
    static constexpr int RankCount = 10;
    static constexpr int MaxRank = RankCount - 1;

    // (rank, stars earned within the rank); a negative count is treated as
    // the top rank, which has no steps.
    static std::pair<int, int> getVipInfo(int stars);
    // In the current interface language; empty for a rank outside 0..9.
    static std::string getNameVipText(int rank);
    static std::string getNameVipText(int rank, Language language);
    // White for a rank outside 0..9.
    static stage::Color3B getColorVipText(int rank);
    static std::string getVipIconFrame(int rank);
    // Writes a rank's name into a label in its colour, ringed light when the
    // colour is too dark to read on the dialogs' navy and dark otherwise,
    // and shrunk to `maxWidth` points when it is wider (0: no limit).
    static void showVipName(stage::Text* label, int rank, float maxWidth);
    // Stars a final place gives (0 = first): +2, +1, 0, -1; nothing for any
    // other place.
    static int getStarsFromRank(int place);
};

}  // namespace lanterra
