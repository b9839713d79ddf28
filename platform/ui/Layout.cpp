/*
 * Fills a widget's rectangle with one solid quad and, with clipping on, puts the drawing of the
 * widget and its subtree between a scissor push and its pop.
 */
#include "platform/ui/Layout.h"

#include "platform/core/base/Create.h"
#include "platform/render/QuadMaker.h"
#include "platform/render/Renderer.h"

namespace stage {

Layout* Layout::create() {
    auto* layout = makeAutoreleased<Layout>();
    layout->init();
    // Replaces the middle anchor that Widget::init sets, so it has to come after init.
    layout->setAnchorPoint(Vec2::zero());
    return layout;
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!isClippingEnabled() || !isVisible()) {
        Widget::visit(renderer, parentTransform, parentDirty);
        return;
    }
    const Size size = getContentSize();
    // The early return above leaves before this push, so every push here meets its pop below.
    renderer.pushScissor(
        (parentTransform * getNodeToParentTransform()).apply(Rect{0, 0, size.width, size.height}));
    Widget::visit(renderer, parentTransform, parentDirty);
    renderer.popScissor();
}

void Layout::draw(Renderer& renderer, const AffineTransform& transform) {
    if (backgroundType_ != BackGroundColorType::Solid) {
        return;
    }
    // Integer maths that rounds down: a channel of 150 under a displayed 128 gives 19200 / 255 =
    // 75.
    const Color3B shown{
        static_cast<std::uint8_t>(backgroundColor_.r * getDisplayedColor().r / 255),
        static_cast<std::uint8_t>(backgroundColor_.g * getDisplayedColor().g / 255),
        static_cast<std::uint8_t>(backgroundColor_.b * getDisplayedColor().b / 255)};
    const auto opacity =
        static_cast<std::uint8_t>(backgroundOpacity_ * getDisplayedOpacity() / 255);
    const Quad quad =
        QuadMaker::solid(Rect{{}, getContentSize()}, transform, premultipliedColor(shown, opacity));
    renderer.addQuads(&quad, 1, nullptr, nullptr);
}

}  // namespace stage
