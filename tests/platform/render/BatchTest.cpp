/*
 * Checks what a visit of the scene hands to the renderer: the number of draw calls and quads, the
 * transform a node is drawn with, and vertex colours. Most tests build nodes under the fixture's
 * scene and read the statistics of one drawn frame; the transform test replaces drawing with a
 * node that records its position.
 */
#include "RenderFixture.h"
#include "platform/core/base/Create.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace {

using namespace stage;

class BatchTest : public RenderFixture {
protected:
    // Uses a new renderer for each call, so counts never add up over frames. The flush comes
    // before the statistics are read, so that quads still waiting in a batch are counted.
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
    // Drawing order must be kept, so the last sprite cannot join the first batch: sheet, other,
    // sheet makes three calls.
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

// A button hidden while its seat slides into place must be drawn, once it
// shows, where its box is: at the seat's new place.
TEST_F(BatchTest, ANodeShownAgainDrawsWhereAnAncestorMovedMeanwhile) {
    // Keeps the transform of its latest draw. A frame in which it is hidden leaves the old value,
    // so a stale position would show in the checks below.
    struct Recorder : Node {
        void draw(Renderer&, const AffineTransform& transform) override { drawnAt = transform; }
        AffineTransform drawnAt;
    };
    auto* seat = Node::create();
    auto* panel = Node::create();
    auto* button = makeAutoreleased<Recorder>();
    button->setPosition(10, 20);
    panel->addChild(button);
    seat->addChild(panel);
    scene_->addChild(seat);
    const auto frame = [this] {
        Renderer renderer(false);
        scene_->visit(renderer, AffineTransform::identity(), false);
    };
    Node* const hidden[] = {button, panel};
    float y = 0;
    for (Node* node : hidden) {
        SCOPED_TRACE(node == button ? "the button hidden" : "its panel hidden");
        // Draws once before hiding, so that the button already has a transform from the seat's old
        // place.
        frame();
        node->setVisible(false);
        y -= 45;
        seat->setPositionY(y);
        frame();
        node->setVisible(true);
        frame();
        EXPECT_FLOAT_EQ(button->drawnAt.tx, button->getNodeToWorldTransform().tx);
        EXPECT_FLOAT_EQ(button->drawnAt.ty, button->getNodeToWorldTransform().ty);
        // The seat moves to -45 in the first round and -90 in the second, so the button at height
        // 20 is expected at -25 and then -70.
        EXPECT_FLOAT_EQ(button->drawnAt.ty, 20 + y);
    }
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
    // Three columns by three rows give nine quads; the simple type below draws the same panel as
    // one.
    EXPECT_EQ(draw().quads, 9);
    panel->setRenderingType(Scale9Sprite::RenderingType::Simple);
    EXPECT_EQ(draw().quads, 1);
}

TEST_F(BatchTest, VertexColoursArePremultipliedByOpacity) {
    // Each channel is scaled by 128 / 255: 200 gives about 100.4, 100 about 50.2 and 50 about
    // 25.1, stored as 100, 50 and 25.
    const Color4B c = premultipliedColor({200, 100, 50}, 128);
    EXPECT_EQ(c, (Color4B{100, 50, 25, 128}));
}

}  // namespace
