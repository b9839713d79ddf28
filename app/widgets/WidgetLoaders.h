#pragma once
// Registers "MultilingualLabel" (over the UI text loader) and
// "MultilingualButton" (over the ButtonEx loader).
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerWidgetLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
