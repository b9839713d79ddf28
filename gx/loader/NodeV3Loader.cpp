/*
 * Creates plain nodes and applies their properties, one handler per value type. Each handler
 * compares the property name, applies what it knows and passes other names to NodeLoader. The
 * handlers are independent of each other except for the z-order, where a flag read as a check
 * property decides whether a later integer property counts.
 */
#include "gx/loader/NodeV3Loader.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Node.h"

namespace gx {

NodeV3Loader* NodeV3Loader::create() {
    return stage::makeAutoreleased<NodeV3Loader>();
}

stage::Node* NodeV3Loader::createNode(stage::Node*, stage::SceneReader&) {
    beginNode();
    return stage::Node::create();
}

void NodeV3Loader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent,
                                         const std::string& name, bool value,
                                         stage::SceneReader& reader) {
    if (name == "localZOrderOverridden") {
        // Kept in the loader, not the node, so it lasts until the next beginNode.
        localZOrderOverridden_ = value;
    } else if (name == "cascadeColorEnabled") {
        node->setCascadeColorEnabled(value);
    } else if (name == "cascadeOpacityEnabled") {
        node->setCascadeOpacityEnabled(value);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void NodeV3Loader::onHandlePropTypeInteger(stage::Node* node, stage::Node* parent,
                                           const std::string& name, int value,
                                           stage::SceneReader& reader) {
    if (name == "localZOrder") {
        // The flag has to arrive before the value: a localZOrder of 5 read while the flag is false
        // is dropped and not applied later. It is not passed to NodeLoader either, as the name is
        // known here.
        if (localZOrderOverridden_) {
            node->setLocalZOrder(value);
        }
    } else {
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

void NodeV3Loader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent,
                                          const std::string& name, stage::Color3B value,
                                          stage::SceneReader& reader) {
    if (name == "color") {
        node->setColor(value);
    } else {
        NodeLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    }
}

void NodeV3Loader::onHandlePropTypeByte(stage::Node* node, stage::Node* parent,
                                        const std::string& name, std::uint8_t value,
                                        stage::SceneReader& reader) {
    if (name == "opacity") {
        node->setOpacity(value);
    } else {
        NodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    }
}

}  // namespace gx
