/*
 * Builds particle nodes for the scene reader and applies the two properties that only they have.
 * SceneReader calls createNode first and then one handler per property, so the handlers can cast
 * the node to ParticleSystem without a check. Names not handled here go on to NodeLoader.
 */
#include "platform/reader/ParticleSystemLoader.h"

#include "platform/core/base/Create.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reader/SceneReader.h"

namespace stage {

ParticleSystemLoader* ParticleSystemLoader::create() {
    return makeAutoreleased<ParticleSystemLoader>();
}

Node* ParticleSystemLoader::createNode(Node*, SceneReader&) {
    return ParticleSystem::create();
}

void ParticleSystemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                                 bool value, SceneReader& reader) {
    if (name == "autoRemove") {
        static_cast<ParticleSystem*>(node)->setAutoRemoveOnFinish(value);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void ParticleSystemLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                                const std::string& value, SceneReader& reader) {
    if (name != "file") {
        NodeLoader::onHandlePropTypeText(node, parent, name, value, reader);
    } else if (!static_cast<ParticleSystem*>(node)->initWithFile(value)) {
        // The reader adds the node path and property name to this text. The node stays in the
        // graph even when its particle file fails.
        reader.report("particle file \"" + value + "\" cannot be used");
    }
}

}  // namespace stage
