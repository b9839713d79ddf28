/*
 * Fills a loader library with the basic node kinds, pairing each class name with a newly created
 * loader.
 */
#include "platform/reader/EngineLoaders.h"

#include "platform/reader/LabelLoader.h"
#include "platform/reader/LayerColorLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/ParticleSystemLoader.h"
#include "platform/reader/Scale9SpriteLoader.h"
#include "platform/reader/SpriteLoader.h"

namespace stage {

// The strings are the keys under which the library receives the loaders, so renaming one changes
// which class name a scene has to use.
void EngineLoaders::registerAll(NodeLoaderLibrary& library) {
    library.registerNodeLoader("Node", NodeLoader::create());
    library.registerNodeLoader("Sprite", SpriteLoader::create());
    library.registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::create());
    library.registerNodeLoader("Label", LabelLoader::create());
    library.registerNodeLoader("LayerColor", LayerColorLoader::create());
    library.registerNodeLoader("ParticleSystem", ParticleSystemLoader::create());
}

}  // namespace stage
