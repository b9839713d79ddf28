#pragma once
// A node that shows a sprite frame (or a whole texture). Its content size
// is the frame's untrimmed size in points; the quad is rebuilt from the
// world transform whenever it is drawn.
#include <string>

#include "platform/core/scene/Node.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"

namespace stage {

class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the picture cannot be found.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture, const Rect& rectInPoints);
    bool initWithFile(const std::string& file);

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    virtual void setGLProgramState(GLProgramState* state) { programState_ = state; }
    GLProgramState* getGLProgramState() const { return programState_.get(); }
    void setBlend(Renderer::Blend blend) { blend_ = blend; }
    Renderer::Blend getBlend() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

protected:
    Color4B vertexColor() const {
        return premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    }
    // Where the trimmed picture sits inside the untrimmed content rectangle.
    Rect trimmedRect() const;

    RefPtr<SpriteFrame> frame_;
    RefPtr<GLProgramState> programState_;
    Renderer::Blend blend_ = Renderer::Blend::Premultiplied;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace stage
