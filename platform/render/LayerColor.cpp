/*
 * Draws a node's content rectangle as one solid quad. The colour given at creation is split into
 * the node's colour and opacity, and draw() joins the displayed values again as a premultiplied
 * colour, so later changes to size, colour or opacity show at the next draw.
 */
#include "platform/render/LayerColor.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"
#include "platform/render/QuadMaker.h"
#include "platform/render/Renderer.h"

namespace stage {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance().getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = makeAutoreleased<LayerColor>();
    layer->setContentSize({width, height});
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    // A fully transparent layer adds no quad to the renderer.
    if (getDisplayedOpacity() == 0) {
        return;
    }
    const Quad quad =
        QuadMaker::solid(Rect{{}, getContentSize()}, transform,
                         premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuads(&quad, 1, nullptr, nullptr);
}

}  // namespace stage
