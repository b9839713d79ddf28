#pragma once
// The configuration service's notices: a message of the service with its
// link, or the offer of a newer version. Try opens the link; with a forced
// update either button then ends the program, otherwise the dialog closes.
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

class NotifyDialog : public gx::dialog::Dialog,
                     public gx::BackButtonListener<NotifyDialog>,
                     public stage::MemberVariableAssigner,
                     public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "common/NotifyDialog.json";

    static NotifyDialog* create();
    // Null when the scene file is unusable.
    static NotifyDialog* openNode();

    bool init() override;
    void onEnter() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    // Replaces the default text with the service's own.
    void setDescrition(const std::string& text);
    void setUrl(const std::string& url) { url_ = url; }
    void setMustUpdate(bool mustUpdate) { mustUpdate_ = mustUpdate; }
    const std::string& getUrl() const { return url_; }
    bool isMustUpdate() const { return mustUpdate_; }

    void onTryButtonPressed();
    void onNoButtonPressed();
    // Back and a tap outside answer "no".
    void onBackButtonPressed() override { onNoButtonPressed(); }
    void onClickedOutside() override;

private:
    void leave();

    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Text* descriptionLabel_ = nullptr;
    MultilingualLabel* descriptionLabelMulti_ = nullptr;
    std::string url_;
    bool mustUpdate_ = false;
};

}  // namespace lanterra
