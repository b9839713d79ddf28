#pragma once
// The root of the demo scene: it binds its members and handlers by name
// and sets the scene in motion (eased card waves, a pulsing chip, a title
// that drops in). "onShowDialogPressed" opens the demo dialog over the
// paused scene; "onToggleDisabledPressed" flips the grey button.
#include "gx/ui/ButtonEx.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace lanterra::viewer {

class DemoDialog;

class DemoLayer : public stage::Layout,
                  public stage::MemberVariableAssigner,
                  public stage::SelectorResolver {
public:
    static DemoLayer* create();

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
    void onEnter() override;

    void onShowDialogPressed();
    void onToggleDisabledPressed();
    DemoDialog* getDialog() const { return dialog_.get(); }
    gx::detail::ButtonEx* getDisabledButton() const { return disabledButton_; }
    gx::detail::ButtonEx* getDialogButton() const { return dialogButton_; }

private:
    void animate();

    stage::Node* cards_ = nullptr;
    stage::Sprite* chip_ = nullptr;
    stage::Text* title_ = nullptr;
    gx::detail::ButtonEx* dialogButton_ = nullptr;
    gx::detail::ButtonEx* disabledButton_ = nullptr;
    stage::RefPtr<DemoDialog> dialog_;
    bool animated_ = false;
};

}  // namespace lanterra::viewer
