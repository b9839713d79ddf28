/*
 * Checks that a quad made from a sprite frame samples the right part of its texture, whether the
 * frame is stored upright or turned. One frame is tried both ways and two opposite corners are
 * compared, which fixes both the area and its orientation.
 */
#include "RenderFixture.h"
#include "platform/render/QuadMaker.h"
#include "platform/render/SpriteFrame.h"

namespace {

using namespace stage;

class QuadMakerTest : public RenderFixture {};

TEST_F(QuadMakerTest, TextureCoordinatesFollowTheFrameUprightOrRotated) {
    RefPtr<Texture2D> texture = Texture2D::createWithImage(solid(100, 100, {255, 255, 255, 255}));
    struct Case {
        const char* name;
        bool rotated;
        // Expected (u, v) of bottom-left and top-right corners.
        float blU, blV, trU, trV;
    };
    // A 20 wide, 10 high frame at (10, 30); rotated it covers 10 × 20 pixels there.
    const Case cases[] = {
        {"upright", false, 0.10f, 0.40f, 0.30f, 0.30f},
        {"rotated clockwise in the sheet", true, 0.10f, 0.30f, 0.20f, 0.50f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<SpriteFrame> frame =
            SpriteFrame::create(texture.get(), Rect{10, 30, 20, 10}, c.rotated, {}, {20, 10});
        const Quad q = QuadMaker::make(*frame, Rect{0, 0, 20, 10}, Rect{0, 0, 20, 10},
                                       AffineTransform::identity(), {255, 255, 255, 255});
        EXPECT_NEAR(q.corners[0].u, c.blU, 1e-5);
        EXPECT_NEAR(q.corners[0].v, c.blV, 1e-5);
        EXPECT_NEAR(q.corners[3].u, c.trU, 1e-5);
        EXPECT_NEAR(q.corners[3].v, c.trV, 1e-5);
        // Rotation changes only where the texture is read: the quad itself stays 20 wide and 10
        // high.
        EXPECT_FLOAT_EQ(q.corners[3].x, 20);
        EXPECT_FLOAT_EQ(q.corners[3].y, 10);
    }
}

}  // namespace
