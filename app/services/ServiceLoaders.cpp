/*
 * Ties the name "AdsBackground" in a node loader library to the loader of that widget.
 */
#include "app/services/ServiceLoaders.h"

#include "app/services/AdsBackground.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// This specialization must stand before the first use that would instantiate the template for
// AdsBackground.
template <>
struct SceneLoaderBase<AdsBackground> {
    using type = gx::UiWidgetLoader;
};

void registerServiceLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("AdsBackground", SceneLoader<AdsBackground>::loader());
}

}  // namespace lanterra
