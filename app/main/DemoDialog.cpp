/*
 * Builds the demo dialog from its scene file, registers it as its own Back key listener and places
 * it on a dark backdrop before the base class shows it. The close button and the Back key both end
 * in hide().
 */
#include "app/main/DemoDialog.h"

#include "app/widgets/SceneUtils.h"
#include "gx/dialog/PopTransitions.h"
#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/base/Create.h"
#include "platform/render/LayerColor.h"

namespace lanterra::viewer {

DemoDialog* DemoDialog::create() {
    auto* dialog = stage::makeAutoreleased<DemoDialog>();
    dialog->init();
    return dialog;
}

bool DemoDialog::init() {
    Dialog::init();
    gx::dialog::addPopTransitions(this);
    return true;
}

DemoDialog* DemoDialog::openNode() {
    // The cast gives null both for a failed read and for a root of another class.
    auto* dialog = dynamic_cast<DemoDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr) {
        dialog->registerListener(dialog);
    }
    return dialog;
}

void DemoDialog::show(unsigned level) {
    // A dialog that already has a parent keeps it, so showing it again adds no second backdrop.
    if (getParent() == nullptr) {
        auto* backdrop = stage::LayerColor::create({0, 0, 0, 150});
        backdrop->addChild(this);
    }
    Dialog::show(level);
}

bool DemoDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    if (selector != "onClosePressed") {
        return false;
    }
    gx::detail::UiWidgetCallback::getInstance().setActiveClickCallback(
        [this](stage::Ref*) { hide(); });
    return true;
}

}  // namespace lanterra::viewer
