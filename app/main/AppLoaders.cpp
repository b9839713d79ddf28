/*
 * Fills the one shared loader library by passing it to a registration function for each area:
 * toolkit, widgets and services first, then seats, screens and dialogs. It has to run before a
 * scene file naming these classes is read.
 */
#include "app/main/AppLoaders.h"

#include "app/common/dialogs/DialogLoaders.h"
#include "app/interfaces/game-scene/GameSceneLoaders.h"
#include "app/interfaces/game-scene/nodes/SeatLoaders.h"
#include "app/interfaces/home-scene/HomeLoaders.h"
#include "app/interfaces/home-scene/layer/HomeDialogLoaders.h"
#include "app/interfaces/settings-scene/SettingsLoaders.h"
#include "app/services/ServiceLoaders.h"
#include "app/widgets/WidgetLoaders.h"
#include "gx/loader/Loaders.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

void registerAppLoaders() {
    auto& library = stage::NodeLoaderLibrary::getInstance();
    gx::registerLoaders(library);
    registerWidgetLoaders(library);
    registerServiceLoaders(library);
    // One line per area of screens, dialogs and seats.
    registerSeatLoaders(library);
    registerGameSceneLoaders(library);
    registerHomeLoaders(library);
    registerDialogLoaders(library);
    // Also adds the "settings" entry to the dialog catalogue.
    registerSettingsLoaders(library);
    registerHomeDialogLoaders(library);
}

}  // namespace lanterra
