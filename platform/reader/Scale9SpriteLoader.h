#pragma once
// "Scale9Sprite": a sprite's properties plus "preferredSize", the cap
// insets ("insetLeft", "insetTop", "insetRight", "insetBottom", in points)
// and "sliced" (false: stretch the whole frame).
#include "platform/reader/SpriteLoader.h"

namespace stage {

class Scale9SpriteLoader : public SpriteLoader {
public:
    static Scale9SpriteLoader* create();

    Node* createNode(Node* parent, SceneReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               SceneReader& reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               SceneReader& reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, Size value,
                              SceneReader& reader) override;
};

}  // namespace stage
