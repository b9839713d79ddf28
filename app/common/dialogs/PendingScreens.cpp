/*
 * Both entry points only write an info line under the "dialogs" tag; the table one adds its mode
 * as an unsigned number.
 */
#include "app/common/dialogs/PendingScreens.h"

#include "platform/core/base/Log.h"

namespace lanterra::pending {

void openNewTable(engine::tarn::PointMode mode) {
    stage::Log::printf(stage::LogLevel::Info, "dialogs", "open a new table in mode %u",
                       static_cast<unsigned>(mode));
}

void openHomeScene() {
    stage::Log::write(stage::LogLevel::Info, "dialogs", "open the home screen");
}

}  // namespace lanterra::pending
