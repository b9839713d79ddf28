#pragma once
// STUB until the home screen and the shared dialogs land (HomeScene,
// InfoDialog, the settings, stake and statistics dialogs, the rating
// prompt, the VIP level dialog and the VIP ranks from stars): the table
// reaches each of them through one function here, so that replacing this
// file with their real calls is the only change. Until then the home
// screen, the settings, stake and statistics dialogs and the rating prompt
// do nothing, a yes/no question is answered yes at once and a notice only
// goes to the log.
#include <functional>
#include <string>

namespace lanterra::pending {

void openHomeScene();
void openSettingsDialog();
void openBettingDialog();
void openStatisticsDialog();
void offerAppRating();
// A question with the buttons "info_dialog_yes" and "info_dialog_no".
void askYesNo(const std::string& contentKey, const std::function<void()>& yes);
// A notice with the one button "info_dialog_ok".
void showNotice(const std::string& contentKey);
// Opened when the final-score layer closes.
void openVipLevelDialog(bool levelUp, bool maxRank);

}  // namespace lanterra::pending

namespace lanterra::pending {

// Stars a final place gives: first +2, second +1, third 0, last -1.
int getStarsFromRank(int rank);
// The VIP level of a star count and the stars within that level.
struct VipInfo {
    int level = 0;
    int stars = 0;
};
VipInfo getVipInfo(int stars);

}  // namespace lanterra::pending
