/*
 * Declares the loader that makes particle nodes, overriding only the check and text handlers
 * because its own properties come in those two types; properties of other types go straight to
 * NodeLoader's handlers.
 */
#pragma once
// "ParticleSystem": "file" (text) names the particle file; "autoRemove" (check).
#include "platform/reader/NodeLoader.h"

namespace stage {

class ParticleSystemLoader : public NodeLoader {
public:
    static ParticleSystemLoader* create();

    Node* createNode(Node* parent, SceneReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               SceneReader& reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                              const std::string& value, SceneReader& reader) override;
};

}  // namespace stage
