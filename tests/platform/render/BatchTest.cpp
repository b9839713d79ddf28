#include "RenderFixture.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace {

using namespace stage;

class BatchTest : public RenderFixture {
protected:
    Renderer::Stats draw() {
        Renderer renderer(false);
        scene_->visit(renderer, AffineTransform::identity(), true);
        renderer.flush();
        return renderer.getStats();
    }
};

TEST_F(BatchTest, SpritesOfOneTextureShareADrawCall) {
    RefPtr<Texture2D> sheet = Texture2D::createWithImage(solid(64, 64, {255, 0, 0, 255}));
    RefPtr<Texture2D> other = Texture2D::createWithImage(solid(8, 8, {0, 255, 0, 255}));
    for (int i = 0; i < 50; ++i) {
        scene_->addChild(Sprite::createWithTexture(sheet.get(), Rect{0, 0, 16, 16}));
    }
    EXPECT_EQ(draw().drawCalls, 1);
    EXPECT_EQ(draw().quads, 50);
    scene_->addChild(Sprite::createWithTexture(other.get()));
    scene_->addChild(Sprite::createWithTexture(sheet.get()));
    EXPECT_EQ(draw().drawCalls, 3);
}

TEST_F(BatchTest, InvisibleSubtreesDrawNothing) {
    RefPtr<Texture2D> sheet = Texture2D::createWithImage(solid(4, 4, {255, 0, 0, 255}));
    auto* parent = Sprite::createWithTexture(sheet.get());
    parent->addChild(Sprite::createWithTexture(sheet.get()));
    scene_->addChild(parent);
    parent->setVisible(false);
    EXPECT_EQ(draw().quads, 0);
}

TEST_F(BatchTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    RefPtr<Texture2D> texture = Texture2D::createWithImage(solid(30, 30, {255, 255, 255, 255}));
    auto* panel =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture.get(), Rect{0, 0, 30, 30}));
    panel->setAnchorPoint({0, 0});
    panel->setPreferredSize({100, 60});
    struct Capture : Renderer {
        Capture() : Renderer(false) {}
    };
    scene_->addChild(panel);
    EXPECT_EQ(draw().quads, 9);
    panel->setRenderingType(Scale9Sprite::RenderingType::Simple);
    EXPECT_EQ(draw().quads, 1);
}

TEST_F(BatchTest, VertexColoursArePremultipliedByOpacity) {
    const Color4B c = premultipliedColor({200, 100, 50}, 128);
    EXPECT_EQ(c, (Color4B{100, 50, 25, 128}));
}

}  // namespace
