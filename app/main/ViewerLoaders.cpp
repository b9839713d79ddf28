/*
 * Fills the shared loader library with the app's loaders first, then adds three classes by name:
 * the demo layer is read by the layout loader, the demo dialog and the plain dialog by the widget
 * loader.
 */
#include "app/main/ViewerLoaders.h"

#include "app/main/AppLoaders.h"
#include "app/main/DemoDialog.h"
#include "app/main/DemoLayer.h"
#include "gx/loader/GenericLoader.h"
#include "gx/loader/UiLayoutLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra::viewer {

void registerViewerLoaders() {
    auto& library = stage::NodeLoaderLibrary::getInstance();
    registerAppLoaders();
    library.registerNodeLoader("DemoLayer",
                               gx::GenericLoader<DemoLayer, gx::UiLayoutLoader>::loader());
    library.registerNodeLoader("DemoDialog",
                               gx::GenericLoader<DemoDialog, gx::UiWidgetLoader>::loader());
    library.registerNodeLoader("Dialog",
                               gx::GenericLoader<gx::dialog::Dialog, gx::UiWidgetLoader>::loader());
}

}  // namespace lanterra::viewer
