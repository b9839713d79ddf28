#pragma once
// Registers the home screen's scene-file classes: "HomeScene",
// "ExpandedMenu", "DailyRewardDialog" and "NotifyDialog".
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerHomeLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
