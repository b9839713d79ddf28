/*
 * Binds one loader object to each class name, so the loaders must not carry state from one node to
 * the next.
 */
#include "gx/loader/Loaders.h"

#include "gx/loader/ButtonLoader.h"
#include "gx/loader/GenericLoader.h"
#include "gx/loader/UiLayoutLoader.h"
#include "gx/loader/UiTextLoader.h"
#include "gx/ui/ButtonEx.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace gx {

void registerLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("VxWidget", UiWidgetLoader::create());
    library.registerNodeLoader("VxButton", UiButtonLoader::create());
    library.registerNodeLoader("VxText", UiTextLoader::create());
    library.registerNodeLoader("VxLayout", UiLayoutLoader::create());
    // Without arguments to loader(), the factory calls plain ButtonEx::create(), while
    // ButtonLoader's handlers still set the properties.
    library.registerNodeLoader("ButtonEx", GenericLoader<detail::ButtonEx, ButtonLoader>::loader());
}

}  // namespace gx
