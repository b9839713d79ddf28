/*
 * Creates colour layers that start opaque white and without size, leaving property handling to the
 * inherited sprite loader.
 */
#include "platform/reader/LayerColorLoader.h"

#include "platform/core/base/Create.h"
#include "platform/render/LayerColor.h"

namespace stage {

LayerColorLoader* LayerColorLoader::create() {
    return makeAutoreleased<LayerColorLoader>();
}

Node* LayerColorLoader::createNode(Node*, SceneReader&) {
    return LayerColor::create({255, 255, 255, 255}, 0, 0);
}

}  // namespace stage
