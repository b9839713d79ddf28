/*
 * Creates the component under the fixed name by which the dialog tree finds it when pausing and
 * resuming nodes.
 */
#include "gx/dialog/DialogComponent.h"

#include "platform/core/base/Create.h"

namespace gx::dialog {

DialogComponent* DialogComponent::create() {
    auto* component = stage::makeAutoreleased<DialogComponent>();
    component->setName(DefaultName);
    return component;
}

}  // namespace gx::dialog
