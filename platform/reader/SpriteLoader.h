/*
 * Declares a node loader with one creation hook and an override for each of four property value
 * types. The overrides receive the property's name and pick the setter from it, so another
 * property of a handled type needs a new branch in its handler, not a new override.
 */
#pragma once
// "Sprite": frame, colour, opacity, flips and additive blending.
#include "platform/reader/NodeLoader.h"

namespace stage {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();

    Node* createNode(Node* parent, SceneReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               SceneReader& reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, Color3B value,
                                SceneReader& reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, std::uint8_t value,
                              SceneReader& reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                     SpriteFrame* value, SceneReader& reader) override;
};

}  // namespace stage
