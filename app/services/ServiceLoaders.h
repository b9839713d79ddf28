#pragma once
// Registers the scene-file classes of the services: "AdsBackground" (over
// the widget loader).
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerServiceLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
