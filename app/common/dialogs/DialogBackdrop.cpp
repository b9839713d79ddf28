#include "app/common/dialogs/DialogBackdrop.h"

#include <limits>

#include "gx/dialog/Dialog.h"
#include "platform/core/scene/Director.h"
#include "platform/render/LayerColor.h"

namespace lanterra {
namespace {

// Before every other will-show step, so they see the dialog already placed.
constexpr int FirstPriority = std::numeric_limits<int>::min();

void present(gx::dialog::Dialog* dialog) {
    const stage::Size window = stage::Director::getInstance().getWinSize();
    stage::Node* container = dialog->getContainer();
    // A dialog shown a second time keeps its one backdrop.
    if (container != nullptr && container->getChildByName(DialogBackdrop::Name) == nullptr) {
        auto* backdrop = stage::LayerColor::create({0, 0, 0, DialogBackdrop::Opacity});
        backdrop->setContentSize(window);
        backdrop->setName(DialogBackdrop::Name);
        container->addChild(backdrop, dialog->getLocalZOrder() - 1);
    }
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->setPosition({window.width / 2, window.height / 2});
}

}  // namespace

void DialogBackdrop::install(gx::dialog::Dialog* dialog) {
    dialog->addDialogWillShowCallback(present, FirstPriority);
}

}  // namespace lanterra
