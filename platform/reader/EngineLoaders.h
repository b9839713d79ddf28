#pragma once
// Registers the engine's own node kinds with a loader library.
namespace stage {

class NodeLoaderLibrary;

struct EngineLoaders {
    static void registerAll(NodeLoaderLibrary& library);
};

}  // namespace stage
