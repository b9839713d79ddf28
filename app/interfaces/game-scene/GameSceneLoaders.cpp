/*
 * Binds six scene-file class names to their loaders and then lets GameScene add the names that
 * depend on a visit. The SceneLoaderBase specialisations pick the stock loader for each class, and
 * SceneLoader supplies the loader that goes into the library. C++ requires a specialisation to be
 * declared before the first use that would instantiate it, so they stand above the function that
 * asks for the loaders.
 */
#include "app/interfaces/game-scene/GameSceneLoaders.h"

#include "app/interfaces/game-scene/ControlPanel.h"
#include "app/interfaces/game-scene/GameScene.h"
#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/dialogs/EndingScoreLayer.h"
#include "app/interfaces/game-scene/dialogs/ReplayLayer.h"
#include "app/interfaces/game-scene/table/FinishingAnimation.h"
#include "app/interfaces/game-scene/table/PlayCardContainer.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/NodeV3Loader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

template <>
struct SceneLoaderBase<RankingBoard> {
    using type = gx::UiWidgetLoader;
};
// This class and FinishingAnimation name the node loader; the other four specialisations name the
// widget loader.
template <>
struct SceneLoaderBase<RankingRow> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<FinishingAnimation> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<PlayCardContainer> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<EndingScoreLayer> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<ReplayLayer> {
    using type = gx::UiWidgetLoader;
};

void registerGameSceneLoaders(stage::NodeLoaderLibrary& library) {
    // The string is the key a scene file's class name is looked up by, so renaming the C++ class
    // leaves it alone, while changing the string means changing the scene files too.
    library.registerNodeLoader("RankingBoard", SceneLoader<RankingBoard>::loader());
    library.registerNodeLoader("RankingRow", SceneLoader<RankingRow>::loader());
    library.registerNodeLoader("FinishingAnimation", SceneLoader<FinishingAnimation>::loader());
    library.registerNodeLoader("PlayCardContainer", SceneLoader<PlayCardContainer>::loader());
    library.registerNodeLoader("EndingScoreLayer", SceneLoader<EndingScoreLayer>::loader());
    library.registerNodeLoader("ReplayLayer", SceneLoader<ReplayLayer>::loader());
    // The scene and its panel are made for a mode; GameScene::openNode
    // registers them again with the visit's start flag and mode.
    GameScene::registerLoaders(library, true, engine::tarn::PointMode::Casino);
}

}  // namespace lanterra
