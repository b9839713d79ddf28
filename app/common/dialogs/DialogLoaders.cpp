/*
 * Makes the shared dialogs and widgets known in two places: the loader library, which builds them
 * from scene files by class name, and the dialog catalogue, which opens them by short name. The
 * specialisations at the top choose the loader type that goes with each class. The openers below
 * them prepare a dialog with sample content and leave showing it to the caller.
 * registerDialogLoaders is the entry point and fills both.
 */
#include "app/common/dialogs/DialogLoaders.h"

#include "app/common/dialogs/AppRateDialog.h"
#include "app/common/dialogs/BackgroundSpriteLoader.h"
#include "app/common/dialogs/ChooseScoreDialog.h"
#include "app/common/dialogs/DialogCatalogue.h"
#include "app/common/dialogs/DialogPreview.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/common/dialogs/MusicButton.h"
#include "app/common/dialogs/SoundButton.h"
#include "app/common/dialogs/VipLevelUpLayer.h"
#include "app/common/dialogs/WaitingDialog.h"
#include "app/common/dialogs/WaitingSprite.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/NodeV3Loader.h"
#include "gx/loader/UiButtonLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// An explicit specialisation has to be declared before the first use that would instantiate it, so
// this block stays above registerDialogLoaders, which names SceneLoader for these classes.
template <>
struct SceneLoaderBase<InfoDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<AppRateDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<WaitingSprite> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<ChooseScoreDialog> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<VipLevelUpLayer> {
    using type = gx::UiWidgetLoader;
};
// DialogPreview derives from the plain Node, so it is paired with the node loader and not the
// widget one.
template <>
struct SceneLoaderBase<DialogPreview> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<SoundButton> {
    using type = gx::UiButtonLoader;
};
template <>
struct SceneLoaderBase<MusicButton> {
    using type = gx::UiButtonLoader;
};

namespace {

// Returns the dialog with its text and buttons set but not shown. The null actions make each
// button close the dialog.
InfoDialog* openInfo(const char* key, bool question) {
    auto* dialog = InfoDialog::openNode();
    if (dialog == nullptr)
        return nullptr;
    dialog->setContent(key);
    // The order matters: the first button added takes the left place, so "no" is on the left and
    // "yes" on the right.
    if (question)
        dialog->addButton("info_dialog_no", nullptr)->addButton("info_dialog_yes", nullptr);
    else
        dialog->addButton("info_dialog_ok", nullptr);
    return dialog;
}

VipLevelUpLayer* openVipLevelUp() {
    auto* layer = VipLevelUpLayer::openNode();
    if (layer != nullptr)
        layer->setIsLevelUp(true);
    return layer;
}

// The lambdas defer the work: no scene file is opened here, and each open() call runs its opener
// afresh.
void addToCatalogue() {
    auto& catalogue = DialogCatalogue::getInstance();
    catalogue.add("info", [] { return openInfo("info_dialog_no_ads", false); });
    catalogue.add("question", [] { return openInfo("info_dialog_ask_for_resume", true); });
    catalogue.add("rate", [] { return AppRateDialog::openNode(); });
    catalogue.add("waiting", [] { return WaitingDialog::create(); });
    catalogue.add("choose-score", [] { return ChooseScoreDialog::openNode(); });
    catalogue.add("vip-level-up", openVipLevelUp);
}

}  // namespace

void registerDialogLoaders(stage::NodeLoaderLibrary& library) {
    // Registering a second time does no harm to the catalogue, since add() overwrites the entry of
    // the same name.
    addToCatalogue();
    library.registerNodeLoader("DialogPreview", SceneLoader<DialogPreview>::loader());
    library.registerNodeLoader("InfoDialog", SceneLoader<InfoDialog>::loader());
    library.registerNodeLoader("AppRateDialog", SceneLoader<AppRateDialog>::loader());
    library.registerNodeLoader("WaitingSprite", SceneLoader<WaitingSprite>::loader());
    library.registerNodeLoader("ChooseScoreDialog", SceneLoader<ChooseScoreDialog>::loader());
    library.registerNodeLoader("VipLevelUpLayer", SceneLoader<VipLevelUpLayer>::loader());
    library.registerNodeLoader("SoundButton", SceneLoader<SoundButton>::loader());
    library.registerNodeLoader("MusicButton", SceneLoader<MusicButton>::loader());
    // This loader is created with a resolution policy, so it is registered directly and not
    // through SceneLoader.
    library.registerNodeLoader("BackgroundSprite",
                               BackgroundSpriteLoader::create(ResolutionPolicy::NoBorder));
}

}  // namespace lanterra
