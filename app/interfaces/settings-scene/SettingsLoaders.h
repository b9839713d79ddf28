#pragma once
// Registers "SettingsDialog".
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerSettingsLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
