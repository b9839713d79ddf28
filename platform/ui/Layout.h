/*
 * Holds the background settings as plain values that draw reads on each call, so a setter needs no
 * refresh; visit handles the clipping.
 */
#pragma once
// A widget container with an optional solid background colour; with
// clipping on, children are cut to its rectangle.
#include "platform/ui/Widget.h"

namespace stage {

class Renderer;

class Layout : public Widget {
public:
    enum class BackGroundColorType { None, Solid };

    static Layout* create();

    void setBackGroundColorType(BackGroundColorType type) { backgroundType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backgroundType_; }
    void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               bool parentDirty) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    // While this is None, draw returns at once; a colour or opacity set earlier shows only after a
    // switch to Solid.
    BackGroundColorType backgroundType_ = BackGroundColorType::None;
    Color3B backgroundColor_{150, 200, 255};
    // Scaled by the displayed opacity when drawn: 128 here under a displayed 128 gives 64.
    std::uint8_t backgroundOpacity_ = 255;
};

}  // namespace stage
