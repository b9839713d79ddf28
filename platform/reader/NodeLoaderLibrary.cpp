/*
 * Maps class names to the loaders that build their nodes, holding a RefPtr to each loader; a new
 * library fills itself with the engine's kinds in its constructor, so a lookup finds them without
 * further setup.
 */
#include "platform/reader/NodeLoaderLibrary.h"

#include "platform/reader/EngineLoaders.h"

namespace stage {

NodeLoaderLibrary& NodeLoaderLibrary::getInstance() {
    static NodeLoaderLibrary library;
    return library;
}

NodeLoaderLibrary::NodeLoaderLibrary() {
    EngineLoaders::registerAll(*this);
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    // Registering a name a second time replaces its earlier loader.
    loaders_[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    loaders_.erase(className);
}

// Null for an unregistered name, which SceneReader reports as an unknown class.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second.get();
}

}  // namespace stage
