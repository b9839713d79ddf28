/*
 * Makes four home screen dialogs available by name in two places. The node loader library gets a
 * loader for each dialog class, and the dialog catalogue gets a short name with a function that
 * opens the dialog.
 */
#include "app/interfaces/home-scene/layer/HomeDialogLoaders.h"

#include "app/common/dialogs/DialogCatalogue.h"
#include "app/interfaces/home-scene/layer/BettingDialog.h"
#include "app/interfaces/home-scene/layer/ExitDialog.h"
#include "app/interfaces/home-scene/layer/MoneyDialog.h"
#include "app/interfaces/home-scene/layer/StatisticsDialog.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// Each dialog picks UiWidgetLoader as its loader's base through such a specialisation. It has to
// stand before the first use of SceneLoader for that dialog, since C++ does not allow specialising
// a template after it has been instantiated for the same type.
template <>
struct SceneLoaderBase<BettingDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<MoneyDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<ExitDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<StatisticsDialog> {
    using type = gx::UiWidgetLoader;
};

void registerHomeDialogLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("BettingDialog", SceneLoader<BettingDialog>::loader());
    library.registerNodeLoader("MoneyDialog", SceneLoader<MoneyDialog>::loader());
    library.registerNodeLoader("ExitDialog", SceneLoader<ExitDialog>::loader());
    library.registerNodeLoader("StatisticsDialog", SceneLoader<StatisticsDialog>::loader());
    auto& catalogue = DialogCatalogue::getInstance();
    // The function runs when the catalogue calls it, so registering opens no scene. It can return
    // null, as openNode does.
    catalogue.add("betting", [] { return BettingDialog::openNode(); });
    catalogue.add("money", [] { return MoneyDialog::openNode(); });
    catalogue.add("exit", [] { return ExitDialog::openNode(); });
    catalogue.add("statistics", [] { return StatisticsDialog::openNode(); });
}

}  // namespace lanterra
