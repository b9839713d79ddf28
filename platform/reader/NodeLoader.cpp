/*
 * Makes plain nodes and applies the properties that any node has, such as position, scale,
 * visibility and tag. Handlers in derived loaders end up here with names they did not know, and a
 * name that is unknown here as well is reported to the reader through unknown. Sprite frames take
 * two steps: parsePropTypeSpriteFrame turns a reference into a frame, and
 * onHandlePropTypeSpriteFrame receives the result.
 */
#include "platform/reader/NodeLoader.h"

#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Node.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/SceneReader.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace stage {

NodeLoader* NodeLoader::create() {
    return makeAutoreleased<NodeLoader>();
}

Node* NodeLoader::createNode(Node*, SceneReader&) {
    return Node::create();
}

// Reports the property and returns normally, so the handler simply leaves the node as it was. The
// type is part of the message because the same name may be valid under another type.
void NodeLoader::unknown(const std::string& name, PropertyType type, SceneReader& reader) {
    reader.report("property \"" + name + "\" of type " + propertyTypeName(type) +
                  " is not known to this class");
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value,
                                       SceneReader& reader) {
    if (name == "visible") {
        node->setVisible(value);
    } else {
        unknown(name, PropertyType::Check, reader);
    }
}

void NodeLoader::onHandlePropTypeColor3(Node*, Node*, const std::string& name, Color3B,
                                        SceneReader& reader) {
    // A plain node has no colour property, so any name that gets this far is reported. The
    // handlers below with no name check work the same way.
    unknown(name, PropertyType::Colour, reader);
}

void NodeLoader::onHandlePropTypeByte(Node*, Node*, const std::string& name, std::uint8_t,
                                      SceneReader& reader) {
    unknown(name, PropertyType::Byte, reader);
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value,
                                         SceneReader& reader) {
    // Derived loaders must pass on integer names they do not know, or "tag" would stop working for
    // their nodes.
    if (name == "tag") {
        node->setTag(value);
    } else {
        unknown(name, PropertyType::Integer, reader);
    }
}

void NodeLoader::onHandlePropTypeIntegerLabeled(Node*, Node*, const std::string& name, int,
                                                SceneReader& reader) {
    unknown(name, PropertyType::LabelledInteger, reader);
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float value,
                                       SceneReader& reader) {
    if (name == "rotation") {
        node->setRotation(value);
    } else if (name == "scale") {
        // Sets one factor for both axes; "scaleXY" in the point handler sets them separately.
        node->setScale(value);
    } else {
        unknown(name, PropertyType::Float, reader);
    }
}

void NodeLoader::onHandlePropTypeFloatScale(Node*, Node*, const std::string& name, float,
                                            SceneReader& reader) {
    unknown(name, PropertyType::ScaledFloat, reader);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name, Vec2 value,
                                       SceneReader& reader) {
    if (name == "position") {
        node->setPosition(value);
    } else if (name == "positionNormalized") {
        // Kept apart from "position" because the value goes to a different setter, so the two
        // names are not interchangeable.
        node->setPositionNormalized(value);
    } else if (name == "anchorPoint") {
        node->setAnchorPoint(value);
    } else if (name == "scaleXY") {
        node->setScale(value.x, value.y);
    } else {
        unknown(name, PropertyType::Point, reader);
    }
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, Size value,
                                      SceneReader& reader) {
    if (name == "contentSize") {
        node->setContentSize(value);
    } else {
        unknown(name, PropertyType::Size, reader);
    }
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const std::string& name,
                                      const std::string& value, SceneReader& reader) {
    if (name == "name") {
        node->setName(value);
    } else {
        unknown(name, PropertyType::Text, reader);
    }
}

void NodeLoader::onHandlePropTypeFontTTF(Node*, Node*, const std::string& name, const std::string&,
                                         SceneReader& reader) {
    unknown(name, PropertyType::Font, reader);
}

SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(Node*, Node*, const std::string&,
                                                  const SpriteFrameRef& value,
                                                  SceneReader& reader) {
    // A reference with a sheet names a frame inside that sheet. The sheet is loaded first, so that
    // its frames can be found in the cache by name.
    if (!value.sheet.empty()) {
        reader.loadSpriteSheet(value.sheet);
        return SpriteFrameCache::getInstance().getSpriteFrameByName(value.name);
    }
    // Without a sheet the name is an image file. It is looked for under the scenes' root path
    // first, and the bare name is used only when no such file exists there.
    const std::string local = reader.getScenesRootPath() + value.name;
    Texture2D* texture = TextureCache::getInstance().addImage(
        FileUtils::getInstance().isFileExist(local) ? local : value.name);
    // No frame can be built without a texture, so callers have to be ready for a null result.
    if (texture == nullptr) {
        return nullptr;
    }
    // The frame covers the whole image: a texture of 64 by 32 pixels gives the rectangle 0, 0, 64,
    // 32.
    return SpriteFrame::create(texture, Rect{0, 0, static_cast<float>(texture->getPixelsWide()),
                                             static_cast<float>(texture->getPixelsHigh())});
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, const std::string& name, SpriteFrame*,
                                             SceneReader& reader) {
    // The frame has already been resolved by now, but a plain node has nothing to show it with.
    unknown(name, PropertyType::SpriteFrame, reader);
}

void NodeLoader::onHandlePropTypeBlock(Node*, Node*, const std::string& name, const BlockRef& value,
                                       SceneReader& reader) {
    // A null block is how a scene file says "no handler here".
    if (!value.selector.empty()) {
        unknown(name, PropertyType::Block, reader);
    }
}

}  // namespace stage
