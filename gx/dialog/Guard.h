#pragma once
// Keeps a shown dialog alive: its container holds it, the guard holds the
// container.
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Node.h"

namespace gx::dialog {

class Dialog;

struct Guard {
    Dialog* dialog = nullptr;
    stage::RefPtr<stage::Node> container;

    explicit Guard(Dialog* d = nullptr);
};

}  // namespace gx::dialog
