#include "app/interfaces/game-scene/GameSceneLoaders.h"

#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/table/FinishingAnimation.h"
#include "app/widgets/SceneLoader.h"
#include "gx/loader/NodeV3Loader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

template <>
struct SceneLoaderBase<RankingBoard> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<RankingRow> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<FinishingAnimation> {
    using type = gx::NodeV3Loader;
};

void registerGameSceneLoaders(stage::NodeLoaderLibrary& library) {
    library.registerNodeLoader("RankingBoard", SceneLoader<RankingBoard>::loader());
    library.registerNodeLoader("RankingRow", SceneLoader<RankingRow>::loader());
    library.registerNodeLoader("FinishingAnimation", SceneLoader<FinishingAnimation>::loader());
}

}  // namespace lanterra
