/*
 * Hooks a step into a dialog's showing that puts the black layer into its container and centres
 * the dialog in the window.
 */
#include "app/interfaces/home-scene/layer/notices/DialogPresentation.h"

#include "gx/dialog/Dialog.h"
#include "platform/core/scene/Director.h"
#include "platform/render/LayerColor.h"

namespace lanterra {
namespace {

constexpr const char* DimmerName = "dimmer";

void present(gx::dialog::Dialog* dialog) {
    const stage::Size window = stage::Director::getInstance().getWinSize();
    stage::Node* container = dialog->getContainer();
    // The layer is looked up by name, so a dialog shown again does not stack a second one and
    // darken further. Its z-order lies one below the dialog's.
    if (container != nullptr && container->getChildByName(DimmerName) == nullptr) {
        auto* dimmer = stage::LayerColor::create({0, 0, 0, DialogPresentation::DimmerOpacity});
        dimmer->setContentSize(window);
        dimmer->setName(DimmerName);
        container->addChild(dimmer, dialog->getLocalZOrder() - 1);
    }
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->setPosition({window.width / 2, window.height / 2});
}

}  // namespace

void DialogPresentation::install(gx::dialog::Dialog* dialog) {
    dialog->addDialogWillShowCallback(present, -1);
}

}  // namespace lanterra
