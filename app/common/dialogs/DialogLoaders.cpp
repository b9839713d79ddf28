#include "app/common/dialogs/DialogLoaders.h"

#include "app/common/dialogs/AppRateDialog.h"
#include "app/common/dialogs/BackgroundSpriteLoader.h"
#include "app/common/dialogs/ChooseScoreDialog.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/common/dialogs/MusicButton.h"
#include "app/common/dialogs/SoundButton.h"
#include "app/common/dialogs/VipLevelUpLayer.h"
#include "app/common/dialogs/WaitingSprite.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/UiButtonLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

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
template <>
struct SceneLoaderBase<SoundButton> {
    using type = gx::UiButtonLoader;
};
template <>
struct SceneLoaderBase<MusicButton> {
    using type = gx::UiButtonLoader;
};

void registerDialogLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("InfoDialog", SceneLoader<InfoDialog>::loader());
    library.registerNodeLoader("AppRateDialog", SceneLoader<AppRateDialog>::loader());
    library.registerNodeLoader("WaitingSprite", SceneLoader<WaitingSprite>::loader());
    library.registerNodeLoader("ChooseScoreDialog", SceneLoader<ChooseScoreDialog>::loader());
    library.registerNodeLoader("VipLevelUpLayer", SceneLoader<VipLevelUpLayer>::loader());
    library.registerNodeLoader("SoundButton", SceneLoader<SoundButton>::loader());
    library.registerNodeLoader("MusicButton", SceneLoader<MusicButton>::loader());
    library.registerNodeLoader("BackgroundSprite",
                               BackgroundSpriteLoader::create(ResolutionPolicy::NoBorder));
}

}  // namespace lanterra
