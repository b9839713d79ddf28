#pragma once
// A plain rectangle of colour the size of its content.
#include "platform/core/scene/Node.h"

namespace stage {

class Renderer;

class LayerColor : public Node {
public:
    // Without a size it takes the window's.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform) override;
};

}  // namespace stage
