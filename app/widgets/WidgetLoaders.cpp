#include "app/widgets/WidgetLoaders.h"

#include "app/widgets/MultilingualButton.h"
#include "app/widgets/MultilingualLabel.h"
#include "gx/loader/ButtonLoader.h"
#include "gx/loader/GenericLoader.h"
#include "gx/loader/UiTextLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

void registerWidgetLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("MultilingualLabel",
                               gx::GenericLoader<MultilingualLabel, gx::UiTextLoader>::loader());
    library.registerNodeLoader("MultilingualButton",
                               gx::GenericLoader<MultilingualButton, gx::ButtonLoader>::loader());
}

}  // namespace lanterra
