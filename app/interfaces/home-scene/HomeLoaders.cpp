/*
 * Connects the class names used in scene files with the loaders that build the home screen's
 * nodes. The specializations choose the base loader for each class, and registerHomeLoaders() then
 * hands the finished loaders to the library.
 */
#include "app/interfaces/home-scene/HomeLoaders.h"

#include "app/interfaces/home-scene/ExpandedMenu.h"
#include "app/interfaces/home-scene/HomeScene.h"
#include "app/interfaces/home-scene/HowToPlayDialog.h"
#include "app/interfaces/home-scene/layer/notices/DailyRewardDialog.h"
#include "app/interfaces/home-scene/layer/notices/NotifyDialog.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/UiLayoutLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// The two screens derived from a layout take the layout loader, the dialogs the widget loader. A
// new class needs its specialization above the function that uses its loader.
template <>
struct SceneLoaderBase<HomeScene> {
    using type = gx::UiLayoutLoader;
};
template <>
struct SceneLoaderBase<ExpandedMenu> {
    using type = gx::UiLayoutLoader;
};
template <>
struct SceneLoaderBase<DailyRewardDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<HowToPlayDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<NotifyDialog> {
    using type = gx::UiWidgetLoader;
};

void registerHomeLoaders(stage::NodeLoaderLibrary& library) {
    // The string must match the class name in the scene file exactly.
    library.registerNodeLoader("HomeScene", SceneLoader<HomeScene>::loader());
    library.registerNodeLoader("ExpandedMenu", SceneLoader<ExpandedMenu>::loader());
    library.registerNodeLoader("DailyRewardDialog", SceneLoader<DailyRewardDialog>::loader());
    library.registerNodeLoader("NotifyDialog", SceneLoader<NotifyDialog>::loader());
    library.registerNodeLoader("HowToPlayDialog", SceneLoader<HowToPlayDialog>::loader());
}

}  // namespace lanterra
