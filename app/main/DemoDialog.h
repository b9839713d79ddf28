#pragma once
// The demo's dialog: it grows in from the middle and fades in over a dark
// backdrop that covers the paused scene; it closes from its close button, an
// outside tap or the Back key.
#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace lanterra::viewer {

class DemoDialog : public gx::dialog::Dialog,
                   public gx::BackButtonListener<DemoDialog>,
                   public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "demo-dialog.json";

    static DemoDialog* create();
    // Reads the dialog from its scene file; null when the file is unusable.
    static DemoDialog* openNode();

    bool init() override;
    // Shown on its own backdrop, which becomes its container.
    void show(unsigned level = TopLevel) override;
    void onBackButtonPressed() override { hide(); }
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
};

}  // namespace lanterra::viewer
