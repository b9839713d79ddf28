#include "gx/dialog/Guard.h"

#include "gx/dialog/Dialog.h"

namespace gx::dialog {

Guard::Guard(Dialog* d) : dialog(d), container(d ? d->getContainer() : nullptr) {
    // A dialog without a container yet is kept by a reference of its own.
    if (d != nullptr && !container) {
        container = d;
    }
}

}  // namespace gx::dialog
