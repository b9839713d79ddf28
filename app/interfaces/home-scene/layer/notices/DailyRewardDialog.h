#pragma once
// The daily reward: while a reward is due it shows the amount and can only
// be left by claiming it; afterwards it counts down to the next one and
// turns back into the reward by itself when the countdown runs out. It also
// offers free chips for a video.
#include <string>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
class Text;
}  // namespace stage

namespace lanterra {

class MultilingualLabel;

class DailyRewardDialog : public gx::dialog::Dialog,
                          public gx::BackButtonListener<DailyRewardDialog>,
                          public stage::MemberVariableAssigner,
                          public stage::SelectorResolver,
                          public stage::NodeLoaderListener {
public:
    static constexpr const char* SceneFile = "common/DailyRewardDialog.json";
    static constexpr float LightStepSeconds = 0.1f;
    static constexpr float LightStepDegrees = 10;
    static constexpr float LightFadeSeconds = 0.25f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float PulseLow = 1.1f;
    static constexpr float PulseHigh = 1.25f;

    static DailyRewardDialog* create();
    // Null when the scene file is unusable.
    static DailyRewardDialog* openNode();

    // Reads the stored times through the game clock; may start a new
    // streak (a gap of two days or more).
    static int calculateRewardMoney();
    static bool canShowReward();
    std::string getTimeText() const;
    stage::Text* getFreeMoneyLabel() const { return txtFreeMoney_; }

    bool init() override;
    void onEnter() override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void updateTime(float dt);
    void showRewardMoney();
    void showTimeCountdown();
    void onButtonGetRewardPressed();
    void onButtonFreeChipPressed();
    void onButtonClosePressed();
    // The back key does not close it: a due reward is left only by claiming it.
    void onBackButtonPressed() override {}
    // Nor does a tap outside.
    void onClickedOutside() override {}

private:
    stage::Text* txtMoneyReward_ = nullptr;
    stage::Text* txtTimeLeft_ = nullptr;
    stage::Text* txtFreeMoney_ = nullptr;
    MultilingualLabel* txtInfo_ = nullptr;
    stage::Node* widgetMoney_ = nullptr;
    stage::Button* btnGetReward_ = nullptr;
    stage::Button* btnClose_ = nullptr;
    stage::Node* lightEffect_ = nullptr;
};

}  // namespace lanterra
