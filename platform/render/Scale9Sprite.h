#pragma once
// A sprite stretched to any size. In slice mode the four corners keep their
// size, the edges stretch along one axis and the centre along both (cap
// insets in points of the frame, the middle third by default); in simple
// mode the whole frame stretches.
#include "platform/render/Sprite.h"

namespace stage {

class Scale9Sprite : public Sprite {
public:
    enum class RenderingType { Simple, Slice };
    enum class State { Normal, Gray };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

    void setSpriteFrame(SpriteFrame* frame) override;
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size{}; }
    void setRenderingType(RenderingType type) { renderingType_ = type; }
    RenderingType getRenderingType() const { return renderingType_; }
    // Grey switches to the engine's grey program, normal back to the plain one.
    virtual void setState(State state);
    State getState() const { return state_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Rect capInsets_;
    RenderingType renderingType_ = RenderingType::Slice;
    State state_ = State::Normal;
};

}  // namespace stage
