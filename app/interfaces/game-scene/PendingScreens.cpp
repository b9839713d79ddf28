/*
 * Gives the table placeholder calls for screens and dialogs, most of them empty, together with the
 * arithmetic that turns ranks into stars and stars into levels.
 */
#include "app/interfaces/game-scene/PendingScreens.h"

#include "platform/core/base/Log.h"

namespace lanterra::pending {

void openHomeScene() {}

void openSettingsDialog() {}

void openBettingDialog() {}

void openStatisticsDialog() {}

void offerAppRating() {}

// The callback runs before this returns, so a caller must have its own state in order first.
void askYesNo(const std::string&, const std::function<void()>& yes) {
    if (yes)
        yes();
}

void showNotice(const std::string& contentKey) {
    stage::Log::write(stage::LogLevel::Info, "table", "notice: " + contentKey);
}

void openVipLevelDialog(bool, bool) {}

}  // namespace lanterra::pending

namespace lanterra::pending {

int getStarsFromRank(int rank) {
    return rank >= 0 && rank <= 3 ? 2 - rank : 0;
}

VipInfo getVipInfo(int stars) {
    // Level 1 starts at 3 stars, level 2 at 7, every later one 5 further;
    // 42 and beyond is the top.
    constexpr int TopLevel = 9;
    constexpr int TopStars = 42;
    if (stars < 0 || stars >= TopStars)
        return {TopLevel, 0};
    if (stars < 3)
        return {0, stars};
    if (stars < 7)
        return {1, stars - 3};
    // Counts from 7 on fall into steps of five: 13 stars give 2 + 6 / 5 = 3 with 1 star left over,
    // and 41 give level 8 with 4.
    return {2 + (stars - 7) / 5, (stars - 7) % 5};
}

}  // namespace lanterra::pending
