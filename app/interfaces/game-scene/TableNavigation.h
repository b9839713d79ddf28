#pragma once
// The table's ways to the other screens and to the shared dialogs: the home
// screen, the settings, stake and statistics dialogs, the rating prompt,
// questions and notices, and the VIP level dialog after a match.
#include <functional>
#include <string>

namespace lanterra::navigation {

void openHomeScene();
void openSettingsDialog();
void openBettingDialog();
void openStatisticsDialog();
void offerAppRating();
// A question with the buttons "info_dialog_yes" and "info_dialog_no"; no
// only closes it.
void askYesNo(const std::string& contentKey, const std::function<void()>& yes);
// A notice with the one button "info_dialog_ok".
void showNotice(const std::string& contentKey);
// At the given level; next runs once it has closed.
void openVipLevelDialog(unsigned level, bool levelUp, bool maxRank,
                        const std::function<void()>& next);
// The goal of a new points match; closed runs once it has closed.
void openGoalDialog(const std::function<void()>& closed);
// Chips for a user who has too few to play on; closed runs once it has closed.
void openMoneyDialog(const std::function<void()>& closed);

}  // namespace lanterra::navigation
