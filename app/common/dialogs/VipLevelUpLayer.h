#pragma once
// The VIP rank after a score match: the emblem of the rank the stars now
// give, pulsing in a turning light, its name, and whether the player went
// up, down or is at the top. Leaving it goes to the home screen, or to
// the step its opener gives it.
//
// Opened by the end-of-match screen at its own level:
//   if (auto* layer = VipLevelUpLayer::openNode()) {
//       layer->setIsLevelUp(up);
//       layer->setIsMaxRank(rank == GameUtils::MaxRank);
//       layer->show(level);
//   }
#include <functional>
#include <string>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Sprite;
class Text;
}  // namespace stage

namespace lanterra {

class MultilingualLabel;

class VipLevelUpLayer : public gx::dialog::Dialog,
                        public gx::BackButtonListener<VipLevelUpLayer>,
                        public stage::MemberVariableAssigner,
                        public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "common/VipLevelUpLayer.json";
    static constexpr float PulseSeconds = 2;
    static constexpr float PulseHigh = 1.05f;
    static constexpr float PulseLow = 0.95f;
    static constexpr float LightTurnSeconds = 2;

    static VipLevelUpLayer* create();
    // Null when the scene file is unusable.
    static VipLevelUpLayer* openNode();

    bool init() override;
    void onEnter() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void setIsLevelUp(bool levelUp) { isLevelUp_ = levelUp; }
    void setIsMaxRank(bool maxRank) { isMaxRank_ = maxRank; }
    // Runs once the layer has hidden, in place of opening the home screen.
    void setOnClosed(std::function<void()> next) { onClosed_ = std::move(next); }
    void updateUI();
    void onBackButtonPressed() override;

    stage::Sprite* getVipIcon() const { return vipIcon_; }
    stage::Text* getTxtVip() const { return txtVip_; }
    MultilingualLabel* getTxtResult() const { return txtResult_; }

private:
    stage::Sprite* roundLight_ = nullptr;
    stage::Sprite* vipIcon_ = nullptr;
    stage::Text* txtVip_ = nullptr;
    MultilingualLabel* txtResult_ = nullptr;
    bool isLevelUp_ = false;
    bool isMaxRank_ = false;
    std::function<void()> onClosed_;
};

}  // namespace lanterra
