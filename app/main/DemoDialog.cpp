#include "app/main/DemoDialog.h"

#include "app/widgets/SceneUtils.h"
#include "gx/action/Spawn.h"
#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/FadeIn.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/FadeTo.h"
#include "platform/core/actions/ScaleBy.h"
#include "platform/core/actions/ScaleTo.h"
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
    setCascadeOpacityEnabled(true);
    addShowingTransition(gx::Spawn::create()
                             ->with(stage::ActionEase::backOut(stage::ScaleTo::create(0.25f, 1.0f)))
                             ->with(stage::FadeIn::create(0.2f)));
    addHidingTransition(gx::Spawn::create()
                            ->with(stage::ActionEase::backIn(stage::ScaleTo::create(0.2f, 0.7f)))
                            ->with(stage::FadeOut::create(0.2f)));
    addDialogWillShowCallback(
        [](Dialog* d) {
            d->setScale(0.7f);
            d->setOpacity(0);
        },
        0);
    return true;
}

DemoDialog* DemoDialog::openNode() {
    auto* dialog = dynamic_cast<DemoDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    if (dialog != nullptr) {
        dialog->registerListener(dialog);
    }
    return dialog;
}

void DemoDialog::show(unsigned level) {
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
