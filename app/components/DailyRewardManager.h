#pragma once
// Opens the daily reward dialog once per start: the launch scene raises
// ShowDailyReward, the first home screen calls tryShow, which lowers it.
// The dialog itself belongs to the home screen, which hands its opener in.
#include <functional>

namespace lanterra {

class DailyRewardManager {
public:
    static DailyRewardManager& getInstance();

    bool canShow() const;
    void tryShow();
    void setDialogOpener(std::function<void()> opener) { opener_ = std::move(opener); }

private:
    std::function<void()> opener_;
};

}  // namespace lanterra
