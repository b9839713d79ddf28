#pragma once
// Node loaders by the class names written in scene files. The shared
// library starts with the engine's own kinds ("Node", "Sprite",
// "Scale9Sprite", "Label", "LayerColor", "ParticleSystem"); the toolkit
// and the game register theirs.
#include <map>
#include <string>

#include "platform/core/base/RefPtr.h"
#include "platform/reader/NodeLoader.h"

namespace stage {

class NodeLoaderLibrary {
public:
    static NodeLoaderLibrary& getInstance();
    NodeLoaderLibrary();

    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;

private:
    std::map<std::string, RefPtr<NodeLoader>> loaders_;
};

}  // namespace stage
