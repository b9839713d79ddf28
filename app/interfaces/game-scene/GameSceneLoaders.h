#pragma once
// Registers the table's scene-file classes under their class names: the
// scene, the control panel, the played cards, the ranking board and rows,
// the finishing badge and the end-of-match layer.
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerGameSceneLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
