/*
 * Puts the settings dialog within reach of scene files, under its class name, and of the dialog
 * catalogue, whose "settings" entry opens a dialog only when called.
 */
#include "app/interfaces/settings-scene/SettingsLoaders.h"

#include "app/common/dialogs/DialogCatalogue.h"
#include "app/interfaces/settings-scene/SettingsDialog.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// Must precede the first use that would instantiate the trait for SettingsDialog.
template <>
struct SceneLoaderBase<SettingsDialog> {
    using type = gx::UiWidgetLoader;
};

void registerSettingsLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("SettingsDialog", SceneLoader<SettingsDialog>::loader());
    DialogCatalogue::getInstance().add("settings", [] { return SettingsDialog::openNode(); });
}

}  // namespace lanterra
