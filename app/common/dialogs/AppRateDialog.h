#pragma once
// The question whether the player would rate the game: rate now, later or
// never. The back key and a tap outside leave the answer open.
//
// Opened by AppRateManager::getInstance().tryShow() when the rules allow.
#include <string>

#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace lanterra {

class AppRateDialog : public gx::dialog::Dialog,
                      public gx::BackButtonListener<AppRateDialog>,
                      public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "common/AppRateDialog.json";

    static AppRateDialog* create();
    // Null when the scene file is unusable.
    static AppRateDialog* openNode();

    bool init() override;
    void onEnter() override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void onRateButtonPressed();
    void onRemindButtonPressed();
    void onDeclineButtonPressed();
    void onBackButtonPressed() override;
};

}  // namespace lanterra
