/*
 * Creates sprites for a scene reader and turns named property values into setter calls on them.
 * Each handler compares the name with those it knows for its value type and passes the rest to the
 * same handler of NodeLoader, which therefore must stay the last branch. Flips, blending and
 * frames need a real Sprite and are guarded by a cast, while colour and opacity go through Node's
 * own setters.
 */
#include "platform/reader/SpriteLoader.h"

#include "platform/core/base/Create.h"
#include "platform/reader/SceneReader.h"
#include "platform/render/Sprite.h"

namespace stage {

SpriteLoader* SpriteLoader::create() {
    return makeAutoreleased<SpriteLoader>();
}

Node* SpriteLoader::createNode(Node*, SceneReader&) {
    return Sprite::create();
}

void SpriteLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                         bool value, SceneReader& reader) {
    // The label, layer and nine-slice loaders share these handlers, and their
    // nodes are no sprites: a file naming a sprite's property on one of them
    // gets the report of an unknown property, not a write into another type.
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite != nullptr && name == "flippedX") {
        sprite->setFlippedX(value);
    } else if (sprite != nullptr && name == "flippedY") {
        sprite->setFlippedY(value);
    } else if (sprite != nullptr && name == "additive") {
        // False is a value too: it sets premultiplied blending instead of leaving the sprite's
        // blend as it was.
        sprite->setBlend(value ? Renderer::Blend::Additive : Renderer::Blend::Premultiplied);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void SpriteLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                          Color3B value, SceneReader& reader) {
    // No cast is needed here, since setColor is called through Node; the handler therefore also
    // serves nodes that are no sprites.
    if (name == "color") {
        node->setColor(value);
    } else {
        NodeLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void SpriteLoader::onHandlePropTypeByte(Node* node, Node* parent, const std::string& name,
                                        std::uint8_t value, SceneReader& reader) {
    if (name == "opacity") {
        node->setOpacity(value);
    } else {
        NodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    }
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                               SpriteFrame* value, SceneReader& reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    // Name and type are tested before the null frame, so a null value for another property goes to
    // the base handler. A null spriteFrame on a sprite is reported and the sprite's frame is left
    // alone.
    if (name != "spriteFrame" || sprite == nullptr) {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    } else if (value == nullptr) {
        reader.report("sprite frame not found");
    } else {
        sprite->setSpriteFrame(value);
    }
}

}  // namespace stage
