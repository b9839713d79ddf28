/*
 * Creates ButtonEx nodes and handles their one extra float property, passing other floats to the
 * UI button loader.
 */
#include "gx/loader/ButtonLoader.h"

#include "gx/ui/ButtonEx.h"
#include "platform/core/base/Create.h"

namespace gx {

ButtonLoader* ButtonLoader::create() {
    return stage::makeAutoreleased<ButtonLoader>();
}

stage::Node* ButtonLoader::createNode(stage::Node*, stage::SceneReader&) {
    // This createNode replaces the inherited one, so it must itself clear what the previous button
    // left in the loader.
    beginNode();
    return detail::ButtonEx::create();
}

void ButtonLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent,
                                         const std::string& name, float value,
                                         stage::SceneReader& reader) {
    if (name == "pressedSpriteFrameBrightness") {
        static_cast<detail::ButtonEx*>(node)->pressedStateBrightness(value);
    } else {
        UiButtonLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
}

}  // namespace gx
