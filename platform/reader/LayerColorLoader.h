#pragma once
// "LayerColor": a rectangle of "color" and "opacity" the size of "contentSize".
#include "platform/reader/SpriteLoader.h"

namespace stage {

class LayerColorLoader : public SpriteLoader {
public:
    static LayerColorLoader* create();
    Node* createNode(Node* parent, SceneReader& reader) override;
};

}  // namespace stage
