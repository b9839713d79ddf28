#pragma once
// The home screen's drop-down menu: settings, rating, statistics and more
// games. It unfolds downwards over a dimmer; while it is open a tap
// anywhere else folds it up again (a tap during the folding is ignored).
#include <string>

#include "app/widgets/DumpDescribable.h"
#include "platform/core/base/RefPtr.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Layout.h"

namespace stage {
class EventListenerTouchOneByOne;
class LayerColor;
}  // namespace stage

namespace lanterra {

class ExpandedMenu : public stage::Layout,
                     public stage::MemberVariableAssigner,
                     public stage::SelectorResolver,
                     public DumpDescribable {
public:
    static constexpr const char* SceneFile = "common/ExpandedMenu.json";
    static constexpr float FoldSeconds = 0.1f;
    static constexpr float LinkDelaySeconds = 0.1f;
    static constexpr unsigned char DimmerOpacity = 100;

    static ExpandedMenu* create();
    // Loads the menu from its scene file; null when the file is unusable.
    static ExpandedMenu* createNode();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void showMenu();
    void hideMenu();
    bool isShowed() const { return shown_; }
    void setShowAdsWhenClosed(bool show) { showAdsWhenClosed_ = show; }
    // "shown": whether the menu is open.
    void describeForDump(nlohmann::json& entry) const override { entry["shown"] = shown_; }

    void onButtonSettingsPressed();
    void onButtonRatingPressed();
    void onButtonHowToPlayPressed();
    void onButtonStatisticsPressed();
    void onButtonMoreGamesPressed();
    void onButtonOutsidePressed();

private:
    void openLater(const std::string& url);
    void foldAtOnce();
    void markFolded();

    bool shown_ = false;
    bool showAdsWhenClosed_ = true;
    stage::Widget* ratingButton_ = nullptr;
    stage::Widget* moreGamesButton_ = nullptr;
    stage::RefPtr<stage::EventListenerTouchOneByOne> listener_;
    stage::RefPtr<stage::LayerColor> dimmer_;
};

}  // namespace lanterra
