#pragma once
// The rewarded video: a countdown from five seconds with a progress bar
// that fills as the "video" plays. Whoever runs the card moves it on with
// setProgress; when it has run to the end, showRewarded tells the player
// the reward is theirs.
#include "platform/plugin/ads/AdCard.h"
#include "platform/render/LayerColor.h"

namespace stage {
class Label;
}

namespace veltro::plugin::ads {

class RewardedVideoCard : public AdCard {
public:
    static RewardedVideoCard* create();
    bool init() override;

    // fraction: 0 at the start, 1 at the end.
    void setProgress(float fraction, float secondsLeft);
    void showRewarded();
    float getProgress() const { return progress_; }
    stage::Label* getCountdown() const { return countdown_.get(); }

private:
    void buildProgressBar(const stage::Vec2& centre);

    stage::RefPtr<stage::Label> countdown_;
    stage::RefPtr<stage::Label> hint_;
    stage::RefPtr<stage::LayerColor> fill_;
    float fillWidth_ = 0.0f;
    float progress_ = -1.0f;
};

}  // namespace veltro::plugin::ads
