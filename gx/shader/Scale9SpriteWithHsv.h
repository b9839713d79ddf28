#pragma once
// A nine-slice sprite drawn through the HSV program: hue, saturation,
// brightness and contrast apply to its picture. It keeps its own program
// state, so nothing (such as a disabled button's grey program) can swap it.
#include "gx/shader/HsvProtocol.h"
#include "platform/render/Scale9Sprite.h"

namespace gx {

class Scale9SpriteWithHsv : public stage::Scale9Sprite, public HsvProtocol {
public:
    static Scale9SpriteWithHsv* create();
    static Scale9SpriteWithHsv* create(const std::string& file);
    static Scale9SpriteWithHsv* create(const std::string& file, const stage::Rect& rect);
    static Scale9SpriteWithHsv* createWithSpriteFrame(stage::SpriteFrame* frame);
    static Scale9SpriteWithHsv* createWithSpriteFrameName(const std::string& name);

    // Accepts only its own HSV program state.
    void setGLProgramState(stage::GLProgramState* state) override;
    void setState(State state) override;
    void draw(stage::Renderer& renderer, const stage::AffineTransform& transform) override;

private:
    void initHsv();

    stage::RefPtr<stage::GLProgramState> hsvState_;
};

}  // namespace gx
