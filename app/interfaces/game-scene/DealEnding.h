#pragma once
// What the user sees when a deal ends: the next deal or a new match, the
// lucky star to double the next winnings, the replay, the final score and
// the next goal of a finished points match, and running out of chips with
// the chips offered at the table. The table screen owns one and hands it
// the end of each deal and the taps of these buttons.
#include <string>

namespace lanterra {

class GameScene;

// The chips a deal at the chosen stake costs.
long long currentStake();

class DealEnding {
public:
    explicit DealEnding(GameScene& scene) : scene_(scene) {}

    // A new deal is on the table: nothing of the last ending stays.
    void reset();
    // The deal on the table has ended (or was opened ended).
    void show();
    // The star bought for the deal that just ended has paid out.
    void spendLuckyStar();

    void onContinuePressed();
    void onLuckyStarPressed();
    void onReplayPressed();
    // Out of chips, the picture stays until chips come.
    bool isOutOfChips() const { return outOfChips_; }

private:
    void showOutOfChips();
    void playOnIfAfforded();
    void openFinalScore();
    void openGoalDialog();
    void onLuckyStarVideoEnded(bool rewarded);
    bool offersLuckyStar() const;
    void setContinueKey(const std::string& key);

    GameScene& scene_;
    // The deal just shown ended a points match.
    bool matchOver_ = false;
    // The deal just shown left the user without the chips of the stake.
    bool outOfChips_ = false;
};

}  // namespace lanterra
