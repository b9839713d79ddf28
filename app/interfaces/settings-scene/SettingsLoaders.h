#pragma once
// Registers "SettingsDialog" and adds it to the dialog catalogue.
namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

void registerSettingsLoaders(stage::NodeLoaderLibrary& library);

}  // namespace lanterra
