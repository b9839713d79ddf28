#pragma once
// The end of a points-mode match: the user's final place, the stars it
// gives or takes, the star total counting to its new value and the VIP
// level before and after. The stars are paid in the same write that retires
// the saved match, which is over. Closing it hands over to the VIP level
// dialog when the rank changed (or stays at the top), then to what comes
// after the match.
#include <functional>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Sprite;
class Text;
}  // namespace stage

namespace lanterra {

class MultilingualLabel;

class EndingScoreLayer : public gx::dialog::Dialog,
                         public gx::BackButtonListener<EndingScoreLayer>,
                         public stage::MemberVariableAssigner,
                         public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "game-scene/nodes/EndingScoreLayer.json";

    static EndingScoreLayer* create();
    // Null when the scene file is unusable.
    static EndingScoreLayer* openNode();

    bool init() override;
    void show(unsigned level = TopLevel) override;
    void onEnter() override;
    void onBackButtonPressed() override;

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void setFinalRank(int rank) { finalRank_ = rank; }
    // Runs once the layer, and the VIP dialog after it, have closed.
    void setOnClosed(std::function<void()> next) { onClosed_ = std::move(next); }
    int getFinalRank() const { return finalRank_; }
    bool isLevelUp() const { return levelUp_; }
    bool isLevelDown() const { return levelDown_; }
    void updateUI();

    stage::Text* getTotalStarLabel() const { return txtTotalStar_; }
    stage::Text* getRankLabel() const { return txtRank_; }
    MultilingualLabel* getReceiveStarLabel() const { return txtReceiveStar_; }
    stage::Sprite* getStar(unsigned index) const;
    stage::Node* getCross() const { return sprX_; }

private:
    void animateVipIcons();
    void showVipLevels(int level);
    void showStars(int change);
    int payStars(int change);

    stage::Sprite* roundLightNext_ = nullptr;
    stage::Sprite* roundLightCurrent_ = nullptr;
    stage::Sprite* vipIconNext_ = nullptr;
    stage::Sprite* vipIconCurrent_ = nullptr;
    stage::Sprite* star1_ = nullptr;
    stage::Sprite* star2_ = nullptr;
    stage::Sprite* star3_ = nullptr;
    stage::Text* txtVipNext_ = nullptr;
    stage::Text* txtVipCurrent_ = nullptr;
    MultilingualLabel* txtReceiveStar_ = nullptr;
    MultilingualLabel* txtResult_ = nullptr;
    stage::Text* txtTotalStar_ = nullptr;
    stage::Text* txtRank_ = nullptr;
    stage::Node* sprX_ = nullptr;

    std::function<void()> onClosed_;
    int finalRank_ = 0;
    int levelAfter_ = 0;
    bool levelUp_ = false;
    bool levelDown_ = false;
    bool shown_ = false;
};

}  // namespace lanterra
