#pragma once
// Registers the toolkit's loaders under the names scene files use:
// "VxWidget", "VxButton", "VxText", "VxLayout" and "ButtonEx".
namespace stage {
class NodeLoaderLibrary;
}

namespace gx {

void registerLoaders(stage::NodeLoaderLibrary& library);

}  // namespace gx
