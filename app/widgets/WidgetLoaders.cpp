/*
 * Ties the localised widget classes to the names scene files use for them. Registration has to
 * happen before a file that uses either name is read.
 */
#include "app/widgets/WidgetLoaders.h"

#include "app/widgets/MultilingualButton.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/ButtonLoader.h"
#include "gx/loader/UiTextLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// SceneLoaderBase is only declared in general, so each class needs its specialisation, placed
// before registerWidgetLoaders instantiates its SceneLoader; without it the code does not compile.
template <>
struct SceneLoaderBase<MultilingualLabel> {
    using type = gx::UiTextLoader;
};
template <>
struct SceneLoaderBase<MultilingualButton> {
    using type = gx::ButtonLoader;
};

void registerWidgetLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("MultilingualLabel", SceneLoader<MultilingualLabel>::loader());
    library.registerNodeLoader("MultilingualButton", SceneLoader<MultilingualButton>::loader());
}

}  // namespace lanterra
