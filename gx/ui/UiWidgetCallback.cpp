/*
 * Provides the one shared instance, built on the first call.
 */
#include "gx/ui/UiWidgetCallback.h"

namespace gx::detail {

UiWidgetCallback& UiWidgetCallback::getInstance() {
    static UiWidgetCallback callback;
    return callback;
}

}  // namespace gx::detail
