#pragma once
// The home screen: the player's chips and VIP rank, the two play buttons
// (points and chips), free chips for a video, the drop-down menu, the
// social page and the cross-promotion button. Per mode it resumes a saved
// game, charges the penalty for abandoning a running chips game, or opens
// the stake dialogs. It offers the daily reward once per start.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Language.h"
#include "app/interfaces/home-scene/CrossPromotionQueue.h"
#include "app/widgets/DumpDescribable.h"
#include "gx/data/DataHandler.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/base/RefPtr.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Layout.h"

namespace stage {
class Button;
class Sprite;
class Text;
}  // namespace stage

namespace gx::dialog {
class Dialog;
}

namespace lanterra {

class ExpandedMenu;

class HomeScene : public stage::Layout,
                  public stage::MemberVariableAssigner,
                  public stage::SelectorResolver,
                  public stage::NodeLoaderListener,
                  public DumpDescribable {
public:
    static constexpr const char* SceneFile = "home-scene/HomeScene.json";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float PromotionTurnSeconds = 3.0f;
    static constexpr float LinkDelaySeconds = 0.1f;
    static constexpr float FlipSeconds = 0.5f;
    static constexpr float BounceSeconds = 0.25f;
    static constexpr float BounceScale = 0.9f;
    static constexpr int AbandonPenaltyStakes = 4;
    // Where the drop-down menu hangs, as a fraction of the window.
    static constexpr float MenuX = 0.99f;
    static constexpr float MenuY = 0.86f;

    // Builds the home screen and replaces the running scene with it, through
    // a fade to black.
    static void openScene();
    static HomeScene* create();
    // The home screen from its scene file; null when the file is unusable.
    static HomeScene* createNode();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void updateMoneyLabel();
    void updateMoneyLabel(long long money);
    void updateVipIcon();
    void updateVipIcon(int rank);
    void updateButtonPlay(Language language);
    // Back from a pause (a dialog closed over it): the node runs again and
    // every figure is read afresh.
    void resume() override;

    void onPlayScoreButtonPressed();
    void onPlayCasinoButtonPressed();
    void onFreeChipButtonPressed();
    void onRateButtonPressed();
    void onMoreGamesButtonPressed();
    void onFacebookPageButtonPressed();
    void onButtonMenuPressed();
    void onPromotionButtonPressed();

    void prepareCrossPromotionQueue();
    void prepareCrossPromotionButton();
    // The promotion the button shows now; none while it is hidden.
    std::optional<int> getShownPromotion() const;
    ExpandedMenu* getMenu() const { return menu_.get(); }
    // "promotion": the id on the cross-promotion button (absent while hidden).
    void describeForDump(nlohmann::json& entry) const override;

private:
    void newScoreGame();
    void newCasinoGame();
    void abandonCasinoGame();
    void openLater(const std::string& url);
    void onDataWritten(unsigned id, const std::string& key, const std::string& value);

    stage::Text* moneyLabel_ = nullptr;
    stage::Text* txtTotalStar_ = nullptr;
    stage::Sprite* iconVIP_ = nullptr;
    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Button* buttonPlayScore_ = nullptr;
    stage::Button* buttonPlayCasino_ = nullptr;
    stage::Button* freeChipButton_ = nullptr;
    stage::Button* crossPromotionBtn_ = nullptr;
    stage::Button* socialButton_ = nullptr;
    stage::Node* nodeCenter_ = nullptr;
    stage::Node* nodeChip_ = nullptr;
    stage::Node* nodeScore_ = nullptr;
    stage::Node* layerChip_ = nullptr;
    stage::Node* layerVip_ = nullptr;

    stage::RefPtr<ExpandedMenu> menu_;
    stage::RefPtr<gx::dialog::Dialog> waitingDialog_;
    std::unique_ptr<gx::DataHandler> observer_;
    CrossPromotionQueue promotionQueue_;
    std::optional<int> shownPromotion_;
    std::vector<gx::UniqueListener> listeners_;
    // Only the first answer of a resume or new-game question acts.
    bool handled_ = false;
};

}  // namespace lanterra
