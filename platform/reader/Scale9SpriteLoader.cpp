/*
 * Builds nine-slice sprites and applies the properties they add to plain sprites, passing other
 * names on to SpriteLoader. The four insets arrive as separate float properties, while the sprite
 * takes a single rectangle for its centre, so each one is a read, change and write back of that
 * rectangle.
 */
#include "platform/reader/Scale9SpriteLoader.h"

#include "platform/core/base/Create.h"
#include "platform/render/Scale9Sprite.h"

namespace stage {

Scale9SpriteLoader* Scale9SpriteLoader::create() {
    return makeAutoreleased<Scale9SpriteLoader>();
}

Node* Scale9SpriteLoader::createNode(Node*, SceneReader&) {
    return Scale9Sprite::create();
}

void Scale9SpriteLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                               bool value, SceneReader& reader) {
    if (name == "sliced") {
        static_cast<Scale9Sprite*>(node)->setRenderingType(
            value ? Scale9Sprite::RenderingType::Slice : Scale9Sprite::RenderingType::Simple);
    } else {
        SpriteLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

// Moving the left or top edge keeps the opposite edge in place by resizing. With an original width
// of 100 and a centre at x 10, width 80, insetLeft 20 gives width 80 + 10 - 20 = 70, and the right
// edge stays at 90. insetRight 15 then gives 100 - 15 - 20 = 65, leaving x at 20.
void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name,
                                               float value, SceneReader& reader) {
    auto* sprite = static_cast<Scale9Sprite*>(node);
    Rect insets = sprite->getCapInsets();
    const Size original = sprite->getOriginalSize();
    if (name == "insetLeft") {
        insets.size.width += insets.origin.x - value;
        insets.origin.x = value;
    } else if (name == "insetTop") {
        insets.size.height += insets.origin.y - value;
        insets.origin.y = value;
    } else if (name == "insetRight") {
        // Measured from the original size at this moment; a later change of that size does not
        // recompute the inset here.
        insets.size.width = original.width - value - insets.origin.x;
    } else if (name == "insetBottom") {
        insets.size.height = original.height - value - insets.origin.y;
    } else {
        SpriteLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
        // Returns before the write below, so a plain sprite property does not put back the
        // rectangle read before SpriteLoader ran.
        return;
    }
    sprite->setCapInsets(insets);
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                              Size value, SceneReader& reader) {
    if (name == "preferredSize") {
        static_cast<Scale9Sprite*>(node)->setPreferredSize(value);
    } else {
        SpriteLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    }
}

}  // namespace stage
